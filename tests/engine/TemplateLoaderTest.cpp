/*
 * Checks how a template file is read into a report job: comment stripping first, then the
 * [General] keys, the sections each version takes, and DATAFILE includes with their limits. The
 * loading tests write INI text into the fixture's folder, load it with LoadTemplate and compare
 * the job's fields and section lines. Tests that load several templates do so into the same job,
 * so an expected default or empty section also shows that a load clears what the previous one
 * left. Failing loads are compared by their message.
 */
#include "ReportFixture.h"

#include "engine/TemplateLoader.h"
#include "platform/Exception.h"
#include "platform/TStringList.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace zr::test {
namespace {

TStringList Lines(const QStringList& lines) {
    TStringList list;
    for (const QString& line : lines)
        list.Add(line);
    return list;
}

// The marker is handled before the semicolon: "x//;y" is first cut to ";y" and then dropped. Only
// the first marker cuts, so "a//b//c" leaves "b//c". A rest that is empty or only blanks removes
// the line, whereas a line that was empty from the start stays. A semicolon counts only in the
// first column, so " ;TEXT" survives.
TEST(StripComments, KeepsTheTextAfterTheMarkerAndDropsSemicolonLines) {
    const struct {
        QString line;
        QStringList after; // empty: the line is removed
    } cases[] = {
        {"TEXT,10,20,10,Kund,0 // namn", {" namn"}},
        {"// Rubrik", {" Rubrik"}},
        {"TEXT,10,20,10,Kund,0//", {}},
        {"TEXT,10,20,10,Kund,0//  \t", {}},
        {";TEXT,10,20,10,Kund,0", {}},
        {" ;TEXT,10,20,10,Kund,0", {" ;TEXT,10,20,10,Kund,0"}},
        {"x//;y", {}}, // the rest begins with ";"
        {"", {""}},
        {"a//b//c", {"b//c"}},
    };
    for (const auto& c : cases) {
        TStringList lines = Lines({c.line});
        StripComments(lines);
        EXPECT_EQ(lines.Lines(), c.after) << c.line.toStdString();
    }
}

class TemplateLoading : public ReportFixture {};

// Key names ignore case and the first match wins, but a blank before "=" makes another key:
// "ROWHEIGHT = 7" is passed over and "rowheight=6" beats the later 9. Numbers may have a leading
// blank but not a trailing one, so "= 7" gives 7 while "7 " falls back to 5. Both $10 and 0x10 are
// hexadecimal, 16. DISPLAYNULLS with a trailing blank stays false.
TEST_F(TemplateLoading, GeneralKeysDefaultsAndBadValues) {
    const struct {
        QString general;
        int rowHeight, startRow, maxRow, version, landscape;
        bool displayNulls;
    } cases[] = {
        {"", 5, 0, 0, 0, 0, false},
        {"ROWHEIGHT=abc\nDISPLAYNULLS=1 ", 5, 0, 0, 0, 0, false},
        {"ROWHEIGHT = 7\nrowheight=6\nROWHEIGHT=9", 6, 0, 0, 0, 0, false},
        {"ROWHEIGHT= 7\nSTARTROW=$10\nMAXROW=0x10\nDISPLAYNULLS=1", 7, 16, 16, 0, 0, true},
        {"ROWHEIGHT=7 \nSTARTROW=-40\nLANDSCAPE=2\nVERSION=1", 5, -40, 0, 1, 2, false},
    };
    // The last row expects MaxRow 0 and DisplayNulls false right after a row that set 16 and true,
    // so values must not carry over between loads.
    for (const auto& c : cases) {
        Job().LoadTemplate(WriteFile("general.ini", "[General]\n" + c.general + "\n"));
        const TZRPrinterData& job = Job();
        EXPECT_EQ(job.RowHeight, c.rowHeight) << c.general.toStdString();
        EXPECT_EQ(job.StartRow, c.startRow) << c.general.toStdString();
        EXPECT_EQ(job.MaxRow, c.maxRow) << c.general.toStdString();
        EXPECT_EQ(job.Version, c.version) << c.general.toStdString();
        EXPECT_EQ(job.Landscape, c.landscape) << c.general.toStdString();
        EXPECT_EQ(job.DisplayNulls, c.displayNulls) << c.general.toStdString();
    }
}

// A plain template (no VERSION) takes mall and rowdata but leaves row1 empty; a grouped one does
// the opposite with RowData and row1. Section names ignore case.
TEST_F(TemplateLoading, SectionsOfEachVersionAndCommentsBeforeReading) {
    Job().LoadTemplate(WriteFile("plain.ini",
                                 "; Kundlista\n"
                                 "[General]\nTITEL=Kund :PARA1\n"
                                 "[mall]\n\nPAGECOUNT,180,10,8,0 // sida\n"
                                 "[rowdata]\nSELECT 1\nTEXT,1,1,1,x,0//\nLINE,1,1,1,1,1\n"
                                 "[HeaderData] \nTEXT,1,1,1,lost,0\n"
                                 "[row1]\nSELECT 2\n"));
    TZRPrinterData& job = Job();
    EXPECT_EQ(job.Title, "Kund :PARA1");
    // The blank line is kept, and the PAGECOUNT line is reduced to the text after its marker.
    EXPECT_EQ(job.MallSection.Lines(), QStringList({"", " sida"}));
    EXPECT_EQ(job.RowDataSection.Lines(), QStringList({"SELECT 1", "LINE,1,1,1,1,1"}));
    // The blank after "[HeaderData]" keeps the name from matching. The line still ends rowdata, so
    // the text below it lands in neither section.
    EXPECT_EQ(job.HeaderDataSection.Count(), 0);
    EXPECT_EQ(job.Row1Section.Count(), 0);

    job.LoadTemplate(WriteFile("grouped.ini", "[General]\nVERSION=2\n[row1]\nSELECT 2\n"
                                              "[RowData]\nSELECT 1\n"));
    EXPECT_EQ(job.Title, "");
    EXPECT_EQ(job.RowDataSection.Count(), 0);
    EXPECT_EQ(job.MallSection.Count(), 0);
    EXPECT_EQ(job.Row1Section.Lines(), QStringList({"SELECT 2"}));
}

// The page keys of a grouped report, and of a plain one only TOTALKEEP; the sections of the
// rules by version.
TEST_F(TemplateLoading, PageRulesAndTheirSections) {
    // The digit in a key is the level and also the index in the arrays below, so NEWPAGE2 sets
    // NewPage[2]. KEEP3=x is not a number and reads as 0.
    const QString rules = "NEWPAGE2=1\nKEEP1=20\nKEEP3=x\nTOTALKEEP=7\nTOTALKEEP2=15\n"
                          "PAGERESET1=2\nnewpage3=0\n";
    const QString sections = "[nodata]\n\nTEXT,1,1,1,x,0\n[rowcont1]\nSELECT 1\n"
                             "[rowcont2]\nSELECT 2\n";
    TZRPrinterData& job = Job();
    job.LoadTemplate(WriteFile("grouped.ini", "[General]\nVERSION=1\n" + rules + sections));
    const TPageRules& read = job.PageRules;
    EXPECT_EQ(read.NewPage, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(read.Keep, (std::array<int, 4>{0, 20, 0, 0}));
    EXPECT_EQ(read.TotalKeep, 0); // the plain report's
    EXPECT_EQ(read.TotalKeepOfLevel, (std::array<int, 4>{0, 0, 15, 0}));
    // The key holds 2, so the flag is not limited to the value 1.
    EXPECT_TRUE(read.PageReset1);
    EXPECT_EQ(job.NoDataSection.Lines(), QStringList({"", "TEXT,1,1,1,x,0"}));
    EXPECT_EQ(job.RowCont1Section.Lines(), QStringList({"SELECT 1"}));
    EXPECT_EQ(job.RowCont2Section.Lines(), QStringList({"SELECT 2"}));

    // The same keys and sections without VERSION: the level keys and rowcont sections are ignored,
    // TOTALKEEP now counts, and nodata is read as before with its blank line included.
    job.LoadTemplate(WriteFile("plain.ini", "[General]\n" + rules + sections));
    EXPECT_FALSE(job.PageRules.PageReset1);
    EXPECT_EQ(job.PageRules.Keep[1], 0);
    EXPECT_EQ(job.PageRules.TotalKeep, 7);
    EXPECT_EQ(job.NoDataSection.Count(), 2);
    EXPECT_EQ(job.RowCont1Section.Count(), 0);

    job.LoadTemplate(WriteFile("none.ini", "[General]\nVERSION=1\n"));
    EXPECT_FALSE(job.PageRules.Any());
}

// A missing template raises no error and still records its path, unlike a missing include, which
// throws.
TEST_F(TemplateLoading, MissingTemplateLoadsEmpty) {
    Job().LoadTemplate(Path("none.ini"));
    EXPECT_EQ(Job().TemplatePath, Path("none.ini"));
    EXPECT_EQ(Job().RowHeight, 5);
    EXPECT_EQ(Job().MallSection.Count(), 0);
}

// Includes: the current folder first, then the template's folder; nested files expand in
// place; included lines are not cleaned of comments.
class Includes : public ReportFixture {
protected:
    // The current folder belongs to the whole process, so it is saved here and put back in
    // TearDown; otherwise later tests would run in this test's folder.
    void SetUp() override {
        ReportFixture::SetUp();
        QDir(dir_.path()).mkpath("tpl");
        QDir(dir_.path()).mkpath("cwd");
        saved_ = QDir::currentPath();
        QDir::setCurrent(Path("cwd"));
    }
    void TearDown() override {
        QDir::setCurrent(saved_);
        ReportFixture::TearDown();
    }
    // The body goes between a fixed first line and a following section, so expected lists start
    // with "SELECT 1" and end where the body ends. The template lies in tpl while the current
    // folder is cwd, which keeps the two lookup places apart.
    void LoadMall(const QString& body) {
        Job().LoadTemplate(
            WriteFile("tpl/report.ini", "[mall]\nSELECT 1\n" + body + "[newpage]\n"));
    }
    QString saved_;
};

TEST_F(Includes, FromBothFoldersNestedInPlace) {
    WriteFile("tpl/head.txt", "A1\nDATAFILE=inner.txt\nA3\n");
    WriteFile("tpl/inner.txt", "B1\n;B2\n");
    LoadMall("first\nDATAFILE=head.txt\nlast\n");
    // ";B2" remains because comments are stripped before the includes are expanded.
    EXPECT_EQ(Job().MallSection.Lines(),
              QStringList({"SELECT 1", "first", "A1", "B1", ";B2", "A3", "last"}));

    // Each name is looked up on its own: inner.txt now comes from the current folder although
    // head.txt, which names it, still comes from tpl.
    WriteFile("cwd/inner.txt", "C1\n");
    LoadMall("datafile=head.txt\n");
    EXPECT_EQ(Job().MallSection.Lines(), QStringList({"SELECT 1", "A1", "C1", "A3"}));
}

TEST_F(Includes, FailuresNameTheFile) {
    QDir(dir_.path()).mkpath("tpl/folder");
    QDir(dir_.path()).mkpath("cwd/folder");
    WriteFile("tpl/a.txt", "DATAFILE=b.txt\n");
    WriteFile("tpl/b.txt", "x\nDATAFILE=a.txt\n");
    WriteFile("tpl/self.txt", "DATAFILE=self.txt\n");
    // deep0 is the first level and deep15 the sixteenth, so deep16 is refused before the chain
    // reaches deep20, which does not exist.
    for (int i = 0; i < 20; ++i)
        WriteFile(QStringLiteral("tpl/deep%1.txt").arg(i),
                  QStringLiteral("DATAFILE=deep%1.txt\n").arg(i + 1));
    // Fully expanded this is 1 + 40 + 1600 = 1641 includes at a depth of only three, so the count
    // limit has to stop it, not the depth limit.
    WriteFile("tpl/wide.txt", QStringLiteral("DATAFILE=wider.txt\n").repeated(40));
    WriteFile("tpl/wider.txt", QStringLiteral("DATAFILE=widest.txt\n").repeated(40));
    WriteFile("tpl/widest.txt", "w\n");
    const struct {
        QString include, message;
    } cases[] = {
        {"a.txt", "a.txt\" includes itself"},
        {"self.txt", "self.txt\" includes itself"},
        {"deep0.txt", "deep16.txt\": includes nested more than 16 deep"},
        {"wide.txt", "widest.txt\": more than 1000 includes in one section"},
        {"folder", "folder\". Not a regular file"},
        {"missing.txt", "missing.txt"},
    };
    for (const auto& c : cases) {
        try {
            LoadMall("DATAFILE=" + c.include + "\n");
            ADD_FAILURE() << "no error for " << c.include.toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(c.message)) << e.Message().toStdString();
        }
    }
}

TEST_F(Includes, DevicesAndPipesAreNeverRead) {
    // Without the pipe the include would be a missing file, which also throws EFOpenError, and the
    // check below would pass for the wrong reason.
    ASSERT_EQ(mkfifo(Path("tpl/pipe").toLocal8Bit().constData(), 0600), 0);
    EXPECT_THROW(LoadMall("DATAFILE=pipe\n"), EFOpenError); // opening it would block
    // The device never reaches an end, so reading it to the end would not finish.
    EXPECT_THROW(LoadMall("DATAFILE=/dev/zero\n"), EFOpenError);
}

// The name as written and the reason of the first place tried, not the template's folder.
TEST_F(Includes, UnopenableIncludesAreNamedAsWritten) {
    const struct {
        QString include, message;
    } cases[] = {
        {"/dev/zero", "Cannot open file \"/dev/zero\". Not a regular file"},
        {"missing.txt", "Cannot open file \"missing.txt\". No such file or directory"},
    };
    for (const auto& c : cases) {
        try {
            LoadMall("DATAFILE=" + c.include + "\n");
            ADD_FAILURE() << "no error for " << c.include.toStdString();
        } catch (const EFOpenError& e) {
            // The whole message is compared, so a path through the template's folder would fail
            // here.
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

// 40 KB of files that include each other would give 15 million lines: the reading stops at
// the include that crosses the limit of the whole template, as it does for bytes.
TEST_F(Includes, TheTemplateWithItsIncludesIsLimitedAsAWhole) {
    // With fan.txt itself this makes 1000 includes, the most a section may have, so the line limit
    // is what stops it: 66 copies of lines.txt give 990,000 lines and the 67th crosses 1,000,000.
    WriteFile("tpl/fan.txt", QStringLiteral("DATAFILE=lines.txt\n").repeated(999));
    WriteFile("tpl/lines.txt", QStringLiteral("x\n").repeated(15000));
    WriteFile("tpl/fewer.txt", QStringLiteral("DATAFILE=some.txt\n").repeated(999));
    WriteFile("tpl/some.txt", QStringLiteral("y\n").repeated(900));
    QFile big(Path("tpl/big.txt"));
    // The file alone is exactly at the limit; the few bytes of the template that includes it carry
    // the total past it.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(TemplateSize::maxBytes)); // sparse
    big.close();
    const struct {
        QString body, message;
    } cases[] = {
        {"DATAFILE=fan.txt\n",
         "DATAFILE \"lines.txt\": the template grows past 1000000 lines with its includes"},
        {"DATAFILE=big.txt\n",
         "DATAFILE \"big.txt\": the template grows past 64 MB with its includes"},
        {"DATAFILE=fewer.txt\n[newpage]\nDATAFILE=fewer.txt\n", // over two sections
         "DATAFILE \"some.txt\": the template grows past 1000000 lines with its includes"},
    };
    for (const auto& c : cases) {
        try {
            LoadMall(c.body);
            ADD_FAILURE() << "no error for " << c.body.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }

    LoadMall("DATAFILE=fewer.txt\n"); // 899,100 lines fit
    // The DATAFILE lines are replaced by their contents, so only "SELECT 1" adds to the 999 * 900.
    EXPECT_EQ(Job().MallSection.Count(), 1 + 999 * 900);
    EXPECT_EQ(Job().MallSection[900], "y");

    // One byte over, and loaded as the template itself, which has its own message with the full
    // path.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(TemplateSize::maxBytes + 1));
    big.close();
    try {
        Job().LoadTemplate(Path("tpl/big.txt"));
        ADD_FAILURE() << "no error for a template past the limit";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Template \"%1\" is larger than 64 MB").arg(Path("tpl/big.txt")));
    }
}

} // namespace
} // namespace zr::test
