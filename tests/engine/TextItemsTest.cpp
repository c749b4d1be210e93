/*
 * Checks what the item lines of a template draw: the text, its place, font and width, and how they
 * move the job's rows and pages. A test passes lines to Item, or to Drawn for a document of their
 * own, ends the document with EndItems and then reads the recorded text operations back. Positions
 * in the lines are millimetres and those read back are pixels at 600 per inch, with Px converting
 * between them. TextItems covers single lines and whole templates; WrappedText covers WRAPTEXT,
 * which measures words on the canvas and can begin pages.
 */
#include "ReportFixture.h"

#include "engine/ItemLine.h"
#include "engine/RowMarkers.h"

#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"

namespace zr::test {
namespace {

class TextItems : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        Job().RowHeight = 5;
    }
    // The texts one item line draws, on a document of its own.
    QStringList Drawn(const QString& line, const QString& value = {},
                      TKeywordSet set = TKeywordSet::TotalData) {
        // Dropping the job also drops its document, so nothing drawn earlier shows up in the
        // result. Settings made on the old job go with it, which is why DisplayNulls is set again
        // below.
        job_.reset();
        Job().DisplayNulls = displayNulls_;
        Item(line, value, set);
        EndItems();
        // A line that draws nothing may leave no page at all, so the first page is read only if
        // there is one.
        return PageCount() ? TextStrings() : QStringList();
    }
    bool displayNulls_ = false;
};

TEST_F(TextItems, TextAtItsPlaceInTheCanvasFont) {
    Item("TEXT,20,30,10,Summa¤ kr,0");
    // The keyword is found in any letter case, and a value takes the place of the text in the
    // line.
    Item("text,20,40,12,Kund,0", "Total");
    EndItems();
    const std::vector<TTextOp> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    // A comma would end the field, so a template writes "¤" where the text should have one.
    EXPECT_EQ(texts[0].Text, "Summa, kr");
    // 20 mm is 20 * 600 / 25.4 = 472.4 pixels and 30 mm is 708.7, each rounded to the nearest.
    EXPECT_EQ(texts[0].X, 472);
    EXPECT_EQ(texts[0].Y, 709);
    EXPECT_EQ(texts[0].Font->Name, "Arial");
    EXPECT_EQ(texts[0].Font->Size, 10);
    EXPECT_EQ(texts[0].Font->PixelsPerInch, 600);
    EXPECT_EQ(texts[1].Text, "Total");
    EXPECT_EQ(texts[1].Font->Size, 12);
    // RowAdvance is the number of lines a text took and does not add up over items: two texts of
    // one line leave 1.
    EXPECT_EQ(Job().RowAdvance, 1);
}

// A positive width puts the right edge of the text at X plus the width, 150 + 30 = 180 mm. A
// negative one centres the text on X whatever its size, so -30 and -1 give the same place, and 0
// starts the text at X.
TEST_F(TextItems, AlignmentBySignOfTheWidth) {
    Item("TEXT,150,30,10,Saldo,30");
    Item("TEXT,150,30,10,Saldo,-30");
    Item("TEXT,150,30,10,Saldo,-1");
    Item("TEXT,150,30,10,Saldo,0");
    EndItems();
    const std::vector<TTextOp> texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].X + texts[0].Width, Px(180));
    // Half of an odd width is rounded to the even neighbour, 101 pixels to 50 and 103 to 52, so
    // the expected value has to round the same way.
    EXPECT_EQ(texts[1].X, Px(150) - RoundHalfEven(texts[1].Width / 2.0));
    EXPECT_EQ(texts[2].X, texts[1].X);
    EXPECT_EQ(texts[3].X, Px(150));
}

// "#13", CR, LF and the pair CR LF each end a line, and "#13#13" or a "#13" at the end adds no
// empty one. A value of a lone line break still gives one empty line, while no text and no value
// give none and a RowAdvance of 0. "#1#3" and "#12" are plain text.
TEST_F(TextItems, LinesAtEveryThirteenAndLineBreak) {
    const struct {
        QString text, value;
        QStringList lines;
    } cases[] = {
        {"Rad 1#13Rad 2", "", {"Rad 1", "Rad 2"}},
        {"Rad 1#13#13Rad 2#13", "", {"Rad 1", "Rad 2"}},
        {"x", "A\r\nB#13C¤", {"A", "B", "C,"}},
        {"Kund 000123 AB", "", {"Kund 000123 AB"}},
        {"Nr #1#3 #12", "", {"Nr #1#3 #12"}},
        {"x", "A\rB", {"A", "B"}},
        {"x", "\n", {""}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        job_.reset();
        Job().RowHeight = 7;
        Item("TEXT,20,30,10," + c.text + ",0", c.value);
        EndItems();
        const std::vector<TTextOp> texts = PageCount() ? Texts() : std::vector<TTextOp>();
        ASSERT_EQ(int(texts.size()), c.lines.size()) << c.text.toStdString();
        for (int i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(texts[i].Text, c.lines[i]);
            // The row height is turned into pixels once and then multiplied: Px(7) is 165, so
            // three lines stand at 709, 874 and 1039.
            EXPECT_EQ(texts[i].Y, Px(30) + i * Px(7));
        }
        EXPECT_EQ(Job().RowAdvance, c.lines.size());
    }
}

// The keyword must start in the first column and be followed directly by its comma. Anything else,
// a line that begins with SELECT included, is passed over without an error.
TEST_F(TextItems, KeywordQuotesAndSelectLines) {
    const struct {
        QString line;
        QStringList drawn;
    } cases[] = {
        {"TEXT,20,30,10,'Kund',0", {"Kund"}},
        {"TEXT,20,30,10,'it''s',0", {"it's'"}}, // only the first two quotes go
        {" TEXT,20,30,10,x,0", {}},
        {"TEXT ,20,30,10,x,0", {}},
        {"TEXT", {}},
        {"SELECT,20,30,10,x,0", {}},
        {"selectTEXT,20,30,10,x,0", {}},
        {"UNKNOWN,20,30,10,x,0", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drawn(c.line), c.drawn) << c.line.toStdString();
    // The text splits into "'a" and "b'", and the second lands in the field of the width, where it
    // is not a number.
    EXPECT_THROW(Drawn("TEXT,20,30,10,'a,b',0"), EConvertError); // quotes keep no comma
}

// The passes keep what they work out from a line for the records after it: a line carried
// out again, with another value, at another row, or changed after it was carried out, draws
// what it says, and a line that fails fails each time.
TEST_F(TextItems, LinesCarriedOutAgainDrawWhatTheySay) {
    const QString lines[] = {"TEXT,20,#STARTROW#,10,'Kund',0", "DECIMAL2,150,#STARTROW#,10,,30",
                             "TEXT,20,30,10,x,0"};
    Item("TEXT,0,0,10,start,0");
    for (int record = 0; record < 3; ++record) {
        // #STARTROW# is replaced by this row, so the first two lines move from 40 to 45 and 50
        // while the third stays at 30. The value goes from 7 to 8 and 9 whatever column is asked
        // for.
        Job().CurrentRow = 40 + 5 * record;
        for (const QString& line : lines)
            CarryOutItemLine(
                Job(), line, 1, TKeywordSet::RowData,
                [&](int) { return QString::number(record + 7); }, ReplaceRowMarkers);
    }
    QString changed = lines[2];
    // Index 14 is the "x" of the text. The line keeps its length and differs in this one
    // character, so anything kept for the old line must not be taken for it.
    changed[14] = u'y';
    Item(changed);
    // The second try shows that a line which failed is not remembered as one already worked out.
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(Item("TEXT,2x,30,10,a,0"), EConvertError);
    EndItems();
    QStringList drawn;
    for (const TTextOp& op : Texts())
        drawn << QStringLiteral("%1:%2").arg(op.Y).arg(op.Text);
    EXPECT_EQ(drawn, (QStringList{
                         "0:start", QStringLiteral("%1:7").arg(Px(40)),
                         QStringLiteral("%1:7,00").arg(Px(40)), QStringLiteral("%1:7").arg(Px(30)),
                         QStringLiteral("%1:8").arg(Px(45)), QStringLiteral("%1:8,00").arg(Px(45)),
                         QStringLiteral("%1:8").arg(Px(30)), QStringLiteral("%1:9").arg(Px(50)),
                         QStringLiteral("%1:9,00").arg(Px(50)), QStringLiteral("%1:9").arg(Px(30)),
                         QStringLiteral("%1:y").arg(Px(30))}));
}

// A keyword outside the set of the pass is skipped without an error: DECIMAL2 belongs to the row
// data and PAGECOUNT to the page sections.
TEST_F(TextItems, KeywordSetsOfThePasses) {
    EXPECT_EQ(Drawn("DECIMAL2,20,30,10,,0", "1,5", TKeywordSet::PageSections), QStringList());
    EXPECT_EQ(Drawn("DECIMAL2,20,30,10,,0", "1,5", TKeywordSet::RowData), QStringList({"1,50"}));
    EXPECT_EQ(Drawn("PAGECOUNT,20,30,10,0", "", TKeywordSet::RowData), QStringList());
    EXPECT_EQ(Drawn("PAGECOUNT,20,30,10,0", "", TKeywordSet::PageSections),
              QStringList({"Sid: 1"}));
}

TEST_F(TextItems, DecimalsByLocaleAndDisplayNulls) {
    // Without DisplayNulls a zero is hidden by its text and not by its amount: "0" draws nothing,
    // "0,00" is drawn. What is no number in the locale, or too large like 1e999, counts as zero.
    // Halves go away from zero, 2,5 to 3 and -2,5 to -3, and a result of zero loses its minus
    // sign. The value of eighteen nines becomes a one with eighteen zeros because the nearest
    // double is that number.
    const struct {
        QString locale, line, value;
        bool displayNulls;
        QStringList drawn;
    } cases[] = {
        {"sv_SE", "DECIMAL2,150,30,10,,30", "1234,5", false, {"1234,50"}},
        {"sv_SE", "DECIMAL2,150,30,10,,30", "0", false, {}},
        {"sv_SE", "DECIMAL2,150,30,10,,30", "0", true, {"0,00"}},
        {"sv_SE", "DECIMAL2,150,30,10,0,30", "", false, {}},
        {"sv_SE", "DECIMAL2,150,30,10,,30", "0,00", false, {"0,00"}},
        {"sv_SE", "DECIMAL2,150,30,10,,30", "abc", false, {"0,00"}},
        {"sv_SE", "DECIMAL2,150,30,10,,30", "", false, {"0,00"}},
        {"sv_SE", "DECIMAL,150,30,10,,30", "2,5", false, {"3"}},
        {"sv_SE", "DECIMAL,150,30,10,,30", "-2,5", false, {"-3"}},
        {"sv_SE", "DECIMAL2,150,30,10,,30", "0,125", false, {"0,13"}},
        {"sv_SE", "DECIMAL2,150,30,10,,30", "-0,001", false, {"0,00"}},
        {"sv_SE", "DECIMAL4,150,30,10,,30", "1,5", false, {"1,5000"}},
        {"sv_SE", "DECIMAL2,150,30,10,,30", "1e999", false, {"0,00"}},
        {"sv_SE", "DECIMAL,150,30,10,,30", "999999999999999999", false, {"1000000000000000000"}},
        {"sv_SE", "DECIMAL2,150,30,10,,30", "-1e20", false, {"-100000000000000000000,00"}},
        {"sv_SE", "DECIMAL4,150,30,10,,30", "1,5e20", false, {"150000000000000000000,0000"}},
        {"en_US", "DECIMAL2,150,30,10,,30", "1234.5", false, {"1234.50"}},
        {"en_US", "DECIMAL2,150,30,10,,30", "1234,5", false, {"0.00"}},
    };
    for (const auto& c : cases) {
        // The settings must be in place before Drawn, since both reading the value and writing the
        // result depend on them: "1234,5" is a number in sv_SE and none in en_US.
        SetCurrentFormatSettings(FormatSettings::FromLocale(c.locale));
        displayNulls_ = c.displayNulls;
        EXPECT_EQ(Drawn(c.line, c.value), c.drawn)
            << c.locale.toStdString() << " " << c.value.toStdString();
    }
}

TEST_F(TextItems, FontAndStyleItemsPutTheFontBack) {
    Item("FMTTEXT,20,30,14,Rubrik,0,Courier New,1,0,1,0,ignored");
    Item("TEXT,20,40,10,Vanlig,0");
    // FONTTEXT has the font name where TEXT has its text, so without a value there is nothing to
    // draw; this is why four texts come from five lines.
    Item("FONTTEXT,20,50,10,Times New Roman,0", "");
    Item("FONTTEXT,20,60,11,Times New Roman,0", "Namn");
    // An empty font name keeps the font of the canvas and changes just the styles.
    Item("FMTTEXT,20,70,10,Plain,0,,0,1,0,1");
    // The items share one canvas, so a style left on it would carry over to the next TEXT.
    EXPECT_TRUE(Job().PreviewPrinter->Canvas().Font().Style.Empty());
    EndItems();
    const std::vector<TTextOp> texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].Font->Name, "Courier New");
    EXPECT_EQ(texts[0].Font->Style, (TFontStyles{true, false, true, false}));
    EXPECT_EQ(texts[1].Font->Name, "Arial");
    EXPECT_TRUE(texts[1].Font->Style.Empty());
    EXPECT_EQ(texts[2].Text, "Namn");
    EXPECT_EQ(texts[2].Font->Name, "Times New Roman");
    EXPECT_EQ(texts[2].Font->Size, 11);
    EXPECT_EQ(texts[3].Font->Name, "Arial");
    EXPECT_EQ(texts[3].Font->Style, (TFontStyles{false, true, false, true}));
}

TEST_F(TextItems, DatesAndPageNumbers) {
    EXPECT_EQ(Drawn("DATE,20,30,10,0,", "2024-03-05"), QStringList({"2024-03-05"}));
    EXPECT_EQ(Drawn("DATE,20,30,10,0,Idag,extra"), QStringList({"Idag"}));
    EXPECT_EQ(Drawn("DATE,20,30,10,0,"), QStringList({DateToStr(Now())}));
    // DATE converts its value and takes no time of day, while DATETIME draws the text as it
    // stands.
    EXPECT_THROW(Drawn("DATE,20,30,10,0,", "2024-03-05 10:00:00"), EConvertError);
    EXPECT_EQ(Drawn("DATETIME,20,30,10,0,", "2024-03-05 10:00"), QStringList({"2024-03-05 10:00"}));
    EXPECT_EQ(Drawn("DATETIME,20,30,10,0,Nu"), QStringList({"Nu"}));

    Item("PAGECOUNT,180,10,8,0", {}, TKeywordSet::PageSections);
    // The second page gets no item but counts all the same, so the next PAGECOUNT shows 3.
    Job().PreviewPrinter->NewPage();
    Job().PreviewPrinter->NewPage();
    Item("PAGECOUNT,180,10,8,0", {}, TKeywordSet::PageSections);
    EndItems();
    EXPECT_EQ(TextStrings(2), QStringList({"Sid: 3"}));
}

// A date as SQLite keeps it converts in every locale; what converted before converts the same,
// and a time of day still fails.
TEST_F(TextItems, DatesInTheIsoFormInEveryLocale) {
    const struct {
        const char* locale;
        QString iso, local, localText;
    } cases[] = {
        {"en_US", "1/27/2024", "3/5/2024", "3/5/2024"},
        {"de_DE", "27.01.2024", "05.03.2024", "05.03.2024"},
        {"sv_SE", "2024-01-27", "2024-03-05", "2024-03-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        SetCurrentFormatSettings(FormatSettings::FromLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(Drawn("DATE,20,30,10,0,", "2024-01-27"), QStringList({c.iso}));
        EXPECT_EQ(Drawn("DATE,20,30,10,0,", c.localText), QStringList({c.local}));
        // Near misses of the ISO form fail in all three locales: a month of one digit, a day that
        // does not exist, a time of day, a stray character at the end.
        for (const QString bad : {"2024-01-27 10:30", "2024-1-27", "2024-02-30", "27/01/2024x"})
            EXPECT_THROW(Drawn("DATE,20,30,10,0,", bad), EConvertError) << bad.toStdString();
        EXPECT_EQ(Drawn("DATETIME,20,30,10,0,", "2024-01-27"), QStringList({"2024-01-27"}));
    }
}

// The count of a page total is filled in when the document ends, on every page, measured and
// placed anew; the pages are kept until then.
TEST_F(TextItems, PageTotalsOfAThreePageReport) {
    Execute("CREATE TABLE t (n INTEGER); INSERT INTO t VALUES (1), (2), (3), (4), (5)");
    // With the default row height of 5 a page holds rows 40 and 45 before MAXROW 50 is reached, so
    // five records take 2 + 2 + 1, three pages. In the texts the first %d is the page and the
    // second the count; a further %s is left as it is, and the PAGETOTAL with no text draws
    // nothing.
    RunTemplate("[General]\nSTARTROW=40\nMAXROW=50\n"
                "[mall]\n\nPAGETOTAL,180,10,8,Sida %d av %d,20\nPAGETOTAL,100,280,8,%d/%d¤ %s,-1\n"
                "PAGETOTAL,20,10,8,Blad %d,0\nPAGETOTAL,20,20,8,,0\nPAGECOUNT,20,30,8,0\n"
                "[RowData]\nSELECT n FROM t\nTEXT,20,#STARTROW#,10,,0\n");
    EXPECT_TRUE(Job().PreviewPrinter->KeepPages);
    ASSERT_EQ(PageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        const QString n = QString::number(page + 1);
        const std::vector<TTextOp> texts = Texts(page);
        // The texts of the records follow those of [mall], so there are more than the four checked
        // here.
        ASSERT_GE(texts.size(), 4u);
        EXPECT_EQ(texts[0].Text, "Sida " + n + " av 3");
        EXPECT_EQ(texts[1].Text, n + "/3, %s");
        EXPECT_EQ(texts[2].Text, "Blad " + n);
        EXPECT_EQ(texts[3].Text, "Sid: " + n);
        for (const TTextOp& text : texts) {
            // The final text is measured again on an empty canvas with the metrics of its page; a
            // width kept from before the count was known would differ.
            TMetafile scratch;
            TMetafileCanvas measuring(scratch, Job().PreviewPrinter->Pages(page).Metrics);
            measuring.Font() = *text.Font;
            EXPECT_EQ(text.Width, measuring.TextWidth(text.Text)) << text.Text.toStdString();
        }
        EXPECT_EQ(texts[0].X + texts[0].Width, Px(180) + Px(20));             // right-aligned
        EXPECT_EQ(texts[1].X, Px(100) - RoundHalfEven(texts[1].Width / 2.0)); // centred
        EXPECT_EQ(texts[2].X, Px(20));
        EXPECT_EQ(texts[0].Y, Px(10));
        EXPECT_EQ(texts[0].Font->Size, 8);
    }
    // Carried out where PAGECOUNT is.
    EXPECT_EQ(Drawn("PAGETOTAL,20,30,10,%d av %d,0", "", TKeywordSet::RowData), QStringList());
    EXPECT_EQ(Drawn("PAGETOTAL,20,30,10,%d av %d,0", "", TKeywordSet::PageSections),
              QStringList({"1 av 1"}));
    EXPECT_THROW(Drawn("PAGETOTAL,20,30,10,%d,", "", TKeywordSet::PageSections), EConvertError);
}

TEST_F(TextItems, ATemplateWithoutPageTotalsKeepsNoPages) {
    RunTemplate("[mall]\n\nPAGECOUNT,20,30,8,0\n");
    EXPECT_FALSE(Job().PreviewPrinter->KeepPages);
    EXPECT_EQ(TextStrings(), QStringList({"Sid: 1"}));
}

TEST_F(TextItems, BadNumbersFailBeforeDrawing) {
    // An empty field, one with a blank inside and a number too large for 32 bits all fail as
    // numbers, and so do letters.
    for (const QString line : {"TEXT,abc,30,10,x,0", "TEXT,20,30,10,x,", "TEXT,20,30,10,x,0 1",
                               "FONTTEXT,20,30,,Arial,0", "ZEROROW,", "DATE,20,30,10,x,",
                               "FMTTEXT,20,30,10,x,y,Arial,1,0,0,0", "TEXT,20,30,99999999999,x,0"})
        EXPECT_THROW(Drawn(line, "v"), EConvertError) << line.toStdString();
    try {
        Drawn("TEXT,20,3x,10,x,0");
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'3x' is not a valid integer value");
    }
}

TEST_F(TextItems, OffsetsAndHalfSteps) {
    // The offsets apply to the items after them: X becomes 20 - 5 = 15 and Y 30 + 10 = 40. Blanks
    // around the number are accepted.
    Item("ZEROROW,10");
    Item("ZEROCOL, -5 ");
    Item("TEXT,20,30,10,x,0");
    EndItems();
    EXPECT_EQ(Texts()[0].X, Px(15));
    EXPECT_EQ(Texts()[0].Y, Px(40));

    // Only the HALVSTEG with a comma moves the row; the bare word is not taken as a keyword. The
    // step is half the row height rounded to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5
    // gives 0.
    const struct {
        int rowHeight, moved;
    } halfSteps[] = {{5, 2}, {7, 4}, {3, 2}, {1, 0}, {6, 3}, {-5, -2}};
    for (const auto& c : halfSteps) {
        Job().RowHeight = c.rowHeight;
        Job().CurrentRow = 40;
        Item("HALVSTEG,");
        Item("HALVSTEG");
        EXPECT_EQ(Job().CurrentRow, 40 + c.moved) << c.rowHeight;
    }
}

class WrappedText : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        Job().RowHeight = 5;
        Job().MaxRow = 1000;
        // The document is begun here so that Width can measure on its canvas before the first item
        // is drawn.
        Job().PreviewPrinter->BeginDoc();
    }
    int Width(const QString& text, int size) {
        TFont& font = Job().PreviewPrinter->Canvas().Font();
        // The size stays on the canvas afterwards, which does no harm to the items since their
        // lines carry a size of their own.
        font.Size = size;
        return Job().PreviewPrinter->Canvas().TextWidth(text);
    }
    // The smallest whole millimetres at least as wide as pixels.
    static int MmHolding(int pixels) {
        int mm = 0;
        while (Px(mm) < pixels)
            ++mm;
        return mm;
    }
};

TEST_F(WrappedText, BreaksAfterTheLastBreakCharacterThatFits) {
    const int holdsHello = MmHolding(Width("Hello ", 10));
    ASSERT_LT(Px(holdsHello), Width("Hello world", 10));
    Item(QStringLiteral("WRAPTEXT,20,30,10,Hello world,%1").arg(holdsHello));

    // MmHolding rounds up by as much as a millimetre, about 24 pixels, which at a small size could
    // let the blank after "Hello" in. At size 40 the blank is wider than that, and the assertion
    // below makes sure of it.
    const int onlyHello = MmHolding(Width("Hello", 40));
    ASSERT_LT(Px(onlyHello), Width("Hello ", 40));
    Item(QStringLiteral("WRAPTEXT,20,100,40,Hello world,%1").arg(onlyHello));

    // In a width of zero nothing fits, yet one character is placed on each line, so the wrapping
    // still comes to an end.
    Item("WRAPTEXT,20,200,10,abc,0");
    Item("WRAPTEXT,20,230,10,Summa¤kr,0");
    EndItems();
    const std::vector<TTextOp> texts = Texts();
    QStringList drawn;
    for (const TTextOp& text : texts)
        drawn << text.Text;
    EXPECT_EQ(drawn.mid(0, 2), QStringList({"Hello ", "world"}));
    EXPECT_EQ(texts[1].Y, Px(30) + Px(5));
    EXPECT_EQ(texts[1].X, Px(20));
    // "Hello" fits but "Hello " does not: "H" comes alone; "world" has no break character.
    EXPECT_EQ(drawn.mid(2, 4), QStringList({"H", "ello ", "w", "orld"}));
    EXPECT_EQ(drawn.mid(6), QStringList({"a", "b", "c", "S", "u", "m", "m", "a", ",", "k", "r"}));
}

TEST_F(WrappedText, LongWordsAreCutAndLongTextsStayQuick) {
    const QString word(40, u'x');
    Item("WRAPTEXT,20,30,10," + word + ",10");
    EndItems();
    EXPECT_GT(Texts().size(), 1u);
    EXPECT_EQ(TextStrings().join(""), word);

    job_.reset();
    // The new job has neither the row limit nor the open document of SetUp, so both are made
    // again.
    Job().MaxRow = 1000;
    Job().PreviewPrinter->BeginDoc();
    const QString prose = QStringLiteral("ord och fler ord, med punkt. ").repeated(300);
    // The commas of the prose would split the line into fields, so they go in as the currency sign
    // and come back as commas.
    Item("WRAPTEXT,20,30,10," + QString(prose).replace(u',', QChar(0xA4)) + ",60");
    const int blank = Width(" ", 10);
    EndItems();
    const QStringList lines = TextStrings();
    EXPECT_EQ(lines.join("").remove(u' '), QString(prose).remove(u' '));
    // A line may pass the width by the blank it ends with, hence the extra blank in the limit.
    for (const TTextOp& text : Texts())
        EXPECT_LE(text.Width, Px(60) + blank) << text.Text.toStdString();
}

TEST_F(WrappedText, TextsOfMoreThan9999CharactersAreNotCut) {
    const QString text = QStringLiteral("abcdefghij ").repeated(1200); // 13,200 characters
    Item("WRAPTEXT,10,10,10," + text + ",180");
    EndItems();
    // The blank that ends the whole text is not drawn, so it is taken off before comparing.
    EXPECT_EQ(TextStrings().join(""), text.trimmed());
}

TEST_F(WrappedText, PageBreakPrintsMallAndNewpageAndGoesOnFromStartRow) {
    TZRPrinterData& job = Job();
    job.StartRow = 40;
    job.MaxRow = 60;
    job.MallSection.Add("SELECT 'Sidhuvud'");
    job.MallSection.Add("TEXT,10,10,10,,0");
    // The first line of a section is its query; the empty one keeps HALVSTEG in second place,
    // where items are carried out.
    job.NewPageSection.Add("");
    job.NewPageSection.Add("HALVSTEG,");
    job.RowAdvance = 9;
    // L1 to L3 take rows 45, 50 and 55. The next would be at 60, which is MaxRow, so a page begins
    // and L4 goes on at StartRow 40. RowAdvance counts the two lines on the new page, replacing
    // the 9, and CurrentRow is 40 plus the half step of 2 from the new page section.
    Item("WRAPTEXT,20,45,10,L1#13L2#13L3#13L4#13L5,50");
    EXPECT_EQ(job.RowAdvance, 2);
    EXPECT_EQ(job.CurrentRow, 42);
    EXPECT_EQ(PageCount(), 2);
    Item("WRAPTEXT,20,50,10,M1#13M2,50");
    // The last line reached MaxRow: none to come, then the header text of "mall" takes one.
    EXPECT_EQ(job.RowAdvance, 1);
    EndItems();
    ASSERT_EQ(PageCount(), 3);
    EXPECT_EQ(TextStrings(0), QStringList({"L1", "L2", "L3"}));
    EXPECT_EQ(TextStrings(1), QStringList({"Sidhuvud", "L4", "L5", "M1", "M2"}));
    EXPECT_EQ(TextStrings(2), QStringList({"Sidhuvud"}));
    const std::vector<TTextOp> second = Texts(1);
    EXPECT_EQ(second[1].Y, Px(40));
    EXPECT_EQ(second[2].Y, Px(40) + Px(5));
}

TEST_F(WrappedText, InsideThePageSectionsDrawsOnWithoutBeginningPages) {
    TZRPrinterData& job = Job();
    job.MaxRow = 20;
    job.MallSection.Add("");
    // B stands at row 20, which is MaxRow. A page begun there would print this section again, and
    // with it this same line, without end.
    job.MallSection.Add("WRAPTEXT,20,15,10,A#13B#13C,50");
    job.PrintGroupPageSections();
    EndItems();
    EXPECT_EQ(PageCount(), 1);
    EXPECT_EQ(TextStrings(), QStringList({"A", "B", "C"}));
}

TEST_F(TextItems, ExtremeNumbersDrawWithoutOverflow) {
    Job().MaxRow = 2147483647;
    // With values at the ends of the int range a plain sum such as row plus offset would overflow,
    // which is undefined for signed numbers. The ZEROROW and ZEROCOL lines come first so that
    // their offsets are added to the extreme positions after them.
    Job().RowHeight = 2147483647;
    for (const QString line :
         {"ZEROROW,2147483647", "ZEROCOL,-2147483648",
          "TEXT,2147483647,-2147483648,72,x#13y,2147483647",
          "TEXT,-2147483648,2147483647,72,x,-2147483648",
          "WRAPTEXT,2147483647,2147483647,72,a b c,-5",
          "ROUNDAREA,-2147483648,0,2147483647,10,2147483647,2147483647",
          "LINE,2147483647,-2147483648,0,2147483647,0", "HALVSTEG,", "FMTTEXT,1,1,0,x,0,,1,1,1,1",
          "TEXT,1,1,-10,x,0", "TEXT,1,1,2147483647,x,0", "WRAPTEXT,1,1,2147483647,x y,10"})
        Item(line);
    EndItems();
    EXPECT_FALSE(Texts().empty());
}

} // namespace
} // namespace zr::test
