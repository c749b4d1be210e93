/*
 * Checks a whole run of a report job: the order of its page sections, titles, orientation,
 * offsets, page breaks, and what is left after an error. Most tests run an inline template and
 * compare the recorded texts with the expected ones; a few fill the job's sections by hand and
 * call PrintSection between BeginDoc and EndItems. A preview hook counts the previews and keeps
 * the page count and orientation seen at that moment, since the run may change the orientation
 * afterwards.
 */
#include "ReportFixture.h"

#include "platform/Exception.h"

namespace zr::test {
namespace {

// Runs templates and records what the preview window would have been shown.
class ReportJob : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // The hook is set on the class, not on one printer, and captures this test object.
        // TearDown therefore clears it before the fixture is taken down; left in place, it would
        // write into a destroyed test.
        TPreviewPrinter::SetPreviewHook([this](TPreviewPrinter& preview) {
            ++previews_;
            shownPages_ = preview.PageCount();
            shownOrientation_ = preview.Orientation;
        });
    }
    void TearDown() override {
        TPreviewPrinter::SetPreviewHook({});
        ReportFixture::TearDown();
    }
    int previews_ = 0;
    // Stays -1 until a preview is shown, which tells "not shown" from "shown with no pages".
    int shownPages_ = -1;
    TPrinterOrientation shownOrientation_ = TPrinterOrientation::poPortrait;
};

TEST_F(ReportJob, MillimetresToDevicePixelsHalvesToEven) {
    TZRPrinterData& job = Job();
    EXPECT_EQ(job.PixelsPerInchX, 600);
    EXPECT_EQ(job.PixelsPerInchY, 600);
    // For 5 mm at 300 pixels per inch: 1500 / 25.4 = 59.06, so 59. Negative millimetres mirror the
    // positive ones.
    const struct {
        int mm, at600, at300;
    } cases[] = {{1, 24, 12}, {5, 118, 59}, {10, 236, 118}, {-10, -236, -118}, {0, 0, 0}};
    for (const auto& c : cases) {
        job.PixelsPerInchX = job.PixelsPerInchY = 600;
        EXPECT_EQ(job.MmToDeviceX(c.mm), c.at600) << c.mm;
        EXPECT_EQ(job.MmToDeviceY(c.mm), c.at600) << c.mm;
        job.PixelsPerInchX = job.PixelsPerInchY = 300;
        EXPECT_EQ(job.MmToDeviceX(c.mm), c.at300) << c.mm;
    }
    job.PixelsPerInchX = 600;
    job.OffsetX = 2147483647;
    EXPECT_EQ(job.PageX(2147483647), 1000000000); // held within range, never overflowing

    // A job without a printer has no resolution to convert with, and gives 0 instead of failing.
    TZRPrinterData withoutPrinter(nullptr, nullptr, nullptr);
    EXPECT_EQ(withoutPrinter.MmToDeviceX(10), 0);
}

TEST_F(ReportJob, PageSectionsInOrderWithTheirOwnQueries) {
    Execute("CREATE TABLE kund (namn TEXT, saldo REAL);"
            "INSERT INTO kund VALUES ('Första', 1.5);"
            "INSERT INTO kund VALUES ('Andra', NULL)");
    RunTemplate(
        "[General]\nTITEL=Kunder\n"
        "[newpage]\n\nTEXT,10,60,10,Ny sida,0\n"
        "[mall]\n\nTEXT,10,10,10,Mall,0\nLINE,1,10,15,200,15\nTEXT,10,20,10,,0\n"
        "[Language]\nSELECT 'Kund', 'blank', 'Saldo'\nTEXT,20,30,10,x,0\n\nTEXT,150,30,10,y,0\n"
        "[Systemdata]\nSELECT namn, saldo FROM kund ORDER BY namn DESC\n"
        "TEXT,20,40,10,,0\nDECIMAL2,150,40,10,,0\n"
        "[HeaderData]\nSELECT namn FROM kund WHERE 0\nTEXT,20,50,10,Ingen,0\n");
    EXPECT_EQ(previews_, 1);
    ASSERT_EQ(PageCount(), 1);
    // Language's query gives three columns to three lines: "Kund" replaces the x, the empty line
    // uses up "blank", and "Saldo" replaces the y. Systemdata takes only its first record,
    // "Första", and its DECIMAL2 leaves no text. HeaderData finds no record, so the line's own
    // text "Ingen" is printed. The mall line with an empty text records nothing, and newpage
    // prints last although the template lists it first.
    EXPECT_EQ(TextStrings(), QStringList({"Mall", "Kund", "Saldo", "Första", "Ingen", "Ny sida"}));
    EXPECT_EQ(Texts()[1].Y, Px(30));
    // newpage and mall have no query: HeaderData sent the last statement.
    EXPECT_EQ(sectionQuery_.SQL()[0], "SELECT namn FROM kund WHERE 0");
    EXPECT_FALSE(sectionQuery_.Active());
    EXPECT_EQ(Job().PreviewPrinter->Title, "KUNDER");
}

TEST_F(ReportJob, EmptyQueryLineReadsEmptyTextsWithoutAStatement) {
    Job().MallSection.Add("");
    Job().MallSection.Add("TEXT,10,10,10,Egen,0");
    Job().MallSection.Add("HALVSTEG,");
    Job().RowHeight = 5;
    Job().CurrentRow = 40;
    sectionQuery_.SQL().Clear();
    // A marker text: any section that sent a query of its own would have replaced it.
    sectionQuery_.SQL().Add("untouched");
    Job().PreviewPrinter->BeginDoc();
    Job().PrintSection(Job().MallSection);
    EXPECT_EQ(sectionQuery_.SQL()[0], "untouched");
    // HALVSTEG moves down by half a row height without the fraction: 5 gives 2, so 40 becomes 42.
    EXPECT_EQ(Job().CurrentRow, 42);

    Job().PrintSection(Job().HeaderDataSection); // missing: no query at all
    EXPECT_EQ(sectionQuery_.SQL()[0], "untouched");
    EndItems();
    EXPECT_EQ(TextStrings(), QStringList({"Egen"}));
}

TEST_F(ReportJob, PageSectionWithoutQueryHoldsAnyNumberOfLines) {
    // More lines than any database gives columns to one statement.
    Job().MallSection.Add("");
    // The remainder keeps y between 0 and 249 mm however many lines there are.
    for (int k = 1; k <= 5000; ++k)
        Job().MallSection.Add(QStringLiteral("TEXT,10,%1,10,Rad %2,0").arg(k % 250).arg(k));
    Job().PreviewPrinter->BeginDoc();
    Job().PrintSection(Job().MallSection);
    EndItems();
    const QStringList texts = TextStrings();
    ASSERT_EQ(texts.size(), 5000);
    EXPECT_EQ(texts.first(), "Rad 1");
    EXPECT_EQ(texts.last(), "Rad 5000");
}

TEST_F(ReportJob, RunWithTitleOrientationAndCopies) {
    Job().SetParam(1, "x");
    Job().Copies = 3;
    RunTemplate("[General]\nTITEL=Rapport :PARA1\nLANDSCAPE=2\n");
    EXPECT_EQ(Job().PreviewPrinter->Title, "RAPPORT X");
    // Only the printer's title is expanded and upper-cased; the job keeps the text as the template
    // gave it.
    EXPECT_EQ(Job().Title, "Rapport :PARA1");
    EXPECT_EQ(Job().PreviewPrinter->Copies, 3);
    EXPECT_EQ(Job().PageOrientation, TPrinterOrientation::poLandscape);
    // The preview sees landscape, while the printer is back to portrait once the run is over.
    EXPECT_EQ(shownOrientation_, TPrinterOrientation::poLandscape);
    EXPECT_EQ(Job().PreviewPrinter->Orientation, TPrinterOrientation::poPortrait);
    ASSERT_EQ(PageCount(), 1); // taking the canvas keeps the first page
    // 7016 pixels at 600 per inch are about 297 mm, so the page was recorded with its long side
    // across.
    EXPECT_EQ(Job().PreviewPrinter->Pages(0).Metrics.PageWidth, 7016);
}

// In either version the title keeps its length: "ß" and "µ" have no capital of their own in
// the code page, and the parameter's text is upper-cased alike.
TEST_F(ReportJob, TitleUpperCasedWithinTheCodePage) {
    Job().SetParam(1, "µm");
    for (const char* version : {"0", "1"}) {
        RunTemplate(QStringLiteral("[General]\nVERSION=%1\nTITEL=Straße :PARA1 ÿ\n").arg(version));
        // Unlike the other two letters, "ÿ" does have a capital in Windows-1252, so it changes to
        // "Ÿ".
        EXPECT_EQ(Job().PreviewPrinter->Title, QStringLiteral("STRAßE µM Ÿ")) << version;
    }
}

TEST_F(ReportJob, VersionTwoPrintsNothing) {
    // The title names a parameter without a value, yet nothing is thrown: this version ends before
    // the title is expanded.
    RunTemplate("[General]\nVERSION=2\nTITEL=:PARA1\n[mall]\n\nTEXT,10,10,10,Mall,0\n");
    EXPECT_EQ(previews_, 0);
    EXPECT_EQ(PageCount(), 0);
    EXPECT_FALSE(Job().PreviewPrinter->Recording());
}

TEST_F(ReportJob, ErrorInThePassesKeepsThePagesRecordedSoFar) {
    // The four errors come from different steps, in this order: expanding the query, reading a
    // second column from a query that has one, reading a coordinate, and sending the statement. In
    // each case mall has already printed, so one page must remain.
    const struct {
        QString header;
        QString message;
    } cases[] = {
        {"SELECT :PARA1\nTEXT,20,30,10,,0", "Invalid variant operation"},
        {"SELECT 'a'\nTEXT,20,30,10,,0\nTEXT,20,40,10,,0", "out of range"},
        {"SELECT 'a'\nTEXT,20,3x,10,,0", "'3x' is not a valid integer value"},
        {"SELECT * FROM missing\n", "missing"},
    };
    for (const auto& c : cases) {
        // Without a new job, the pages and settings of the case before could satisfy the checks
        // below.
        job_.reset();
        previews_ = 0;
        try {
            RunTemplate("[General]\nLANDSCAPE=1\n[mall]\n\nTEXT,10,10,10,Mall,0\n[HeaderData]\n" +
                        c.header + "\n");
            ADD_FAILURE() << "no error for " << c.header.toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(c.message)) << e.Message().toStdString();
        }
        // The preview is still shown once with the page recorded so far, the orientation is put
        // back and the query closed, although the error reaches the caller.
        EXPECT_EQ(previews_, 1) << c.header.toStdString();
        EXPECT_EQ(shownPages_, 1);
        EXPECT_EQ(TextStrings().first(), "Mall");
        EXPECT_EQ(Job().PreviewPrinter->Orientation, TPrinterOrientation::poPortrait);
        EXPECT_FALSE(sectionQuery_.Active());
    }
}

TEST_F(ReportJob, ErrorBeforeTheDocument) {
    // Plain: the title is expanded before the protected block, so nothing is shown and the
    // orientation is not put back.
    EXPECT_THROW(RunTemplate("[General]\nLANDSCAPE=1\nTITEL=:PARA2\n"), EVariantError);
    EXPECT_EQ(previews_, 0);
    EXPECT_EQ(Job().PreviewPrinter->Orientation, TPrinterOrientation::poLandscape);
    // Grouped: inside the block; the closing steps run on no document, and the error the
    // user sees is still the one that stopped the run.
    job_.reset();
    EXPECT_THROW(RunTemplate("[General]\nVERSION=1\nLANDSCAPE=1\nTITEL=:PARA2\n"), EVariantError);
    EXPECT_EQ(Job().PreviewPrinter->Orientation, TPrinterOrientation::poPortrait);
}

TEST_F(ReportJob, PrintedWithoutPreview) {
    Job().ShowPreview = false;
    Job().Copies = 2;
    Job().Font.Name = "Times New Roman";
    RunTemplate("[General]\nTITEL=Lista\n[mall]\n\nTEXT,10,10,10,Mall,0\n");
    EXPECT_EQ(previews_, 0);
    ASSERT_EQ(printer_->Pages.size(), 1u);
    EXPECT_EQ(printer_->Job.Title, "LISTA");
    EXPECT_EQ(printer_->Job.Copies, 2);
    // The pointer is null if the first operation on the page is not a text, hence the assertion
    // before it is used.
    const auto* text = std::get_if<TTextOp>(&printer_->Pages[0].Ops.front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Font->Name, "Times New Roman");
}

TEST_F(ReportJob, OffsetsLastAcrossSectionsAndPages) {
    Execute("CREATE TABLE r (n TEXT); INSERT INTO r VALUES ('r1'); INSERT INTO r VALUES ('r2')");
    // ZEROROW,10 and ZEROCOL,5 act on what is printed after them. Head therefore lands at y 20 +
    // 10 = 30 with x still 10, and r1 at x 20 + 5 = 25 and y 40 + 10 = 50. One row takes the
    // position from 40 to 45, which is MAXROW, so each record ends its page and the third page is
    // left for what follows the rows.
    RunTemplate("[General]\nSTARTROW=40\nMAXROW=45\nROWHEIGHT=5\n"
                "[mall]\n\nTEXT,10,20,10,Mall,0\nZEROROW,10\n"
                "[HeaderData]\n\nTEXT,10,20,10,Head,0\nZEROCOL,5\n"
                "[RowData]\nSELECT n FROM r\nTEXT,20,#STARTROW#,10,,0\n");
    ASSERT_EQ(PageCount(), 3);
    const std::vector<TTextOp> first = Texts(0), second = Texts(1);
    EXPECT_EQ(first[0].Y, Px(20));
    EXPECT_EQ(first[1].Y, Px(30));
    EXPECT_EQ(first[1].X, Px(10));
    EXPECT_EQ(first[2].Text, "r1");
    EXPECT_EQ(first[2].X, Px(25));
    EXPECT_EQ(first[2].Y, Px(50));
    EXPECT_EQ(second[0].Y, Px(30)); // the offsets of page 1 hold on page 2
    EXPECT_EQ(second[0].X, Px(15));
}

TEST_F(ReportJob, PageBreakInTheTotalsKeepsTheirRecord) {
    // The totals' first text breaks in two at #13. Its first line stands at 55, and the next
    // position, 60, is MAXROW, so "rad 2" begins page 2. There mall prints again with a two-column
    // query of its own, and the next totals line must still get "Summa" from the totals' second
    // column.
    RunTemplate("[General]\nSTARTROW=40\nMAXROW=60\nROWHEIGHT=5\n"
                "[mall]\nSELECT 'M1', 'M2'\nTEXT,10,10,10,,0\nTEXT,10,15,10,,0\n"
                "[totaldata]\nSELECT 'Lång text' || char(35) || '13rad 2', 'Summa'\n"
                "WRAPTEXT,10,55,10,,100\nTEXT,10,#STARTROW#,10,,0\n");
    ASSERT_EQ(PageCount(), 2);
    EXPECT_EQ(TextStrings(0), QStringList({"M1", "M2", "Lång text"}));
    EXPECT_EQ(TextStrings(1), QStringList({"M1", "M2", "rad 2", "Summa"}));
    EXPECT_EQ(Texts(1)[3].Y, Px(40));
    EXPECT_FALSE(sectionQuery_.Active());
}

} // namespace
} // namespace zr::test
