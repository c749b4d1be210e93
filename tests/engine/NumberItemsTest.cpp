/*
 * Checks how number items and colours are drawn: the text a pattern gives, its place, font and
 * colour, and the errors for bad values. The smaller tests send one item line and one value
 * through Drawn, which makes a new document each time but carries the job's number settings over.
 * The tests on records and pages run whole templates instead and look at the operations on each
 * page. Expected texts use a decimal comma and no-break spaces between groups of digits.
 */
#include "ReportFixture.h"

#include "platform/Exception.h"
#include "platform/Graphics.h"
#include "platform/SysUtils.h"

namespace zr::test {
namespace {

const QString nbsp = QString(QChar(0xA0));
constexpr TColor red = RGBColor(0xCC, 0, 0);
constexpr TColor blue = RGBColor(0, 0, 0xFF);

class NumberItems : public ReportFixture {
protected:
    // The texts one item line draws with the value, on a document of its own.
    std::vector<TTextOp> Drawn(const QString& line, const QString& value) {
        // Copied before the reset, which drops the job that holds them; a test can therefore set
        // them once and call Drawn many times.
        const bool displayNulls = Job().DisplayNulls, grouped = Job().GroupDigits;
        const QString negative = Job().NegativeColor;
        job_.reset();
        Job().DisplayNulls = displayNulls;
        Job().GroupDigits = grouped;
        Job().NegativeColor = negative;
        Item(line, value);
        // Read before EndItems, so it shows the font as the item itself left it.
        after_ = Job().PreviewPrinter->Canvas().Font();
        EndItems();
        // An item that draws nothing may leave no page to read texts from.
        return PageCount() ? Texts() : std::vector<TTextOp>();
    }
    QStringList DrawnText(const QString& line, const QString& value) {
        QStringList texts;
        for (const TTextOp& text : Drawn(line, value))
            texts << text.Text;
        return texts;
    }
    TFont after_; // the canvas font after the item
};

// The pattern is the rest of the line after the style, so it may hold commas itself. It is written
// with a point for decimals and a comma for groups whatever the locale prints: 0,033 under "0.0 %"
// becomes "3,3 %".
TEST_F(NumberItems, NumberPrintsThePatternInTheRunsLocale) {
    const struct {
        QString line, value;
        // Decides only whether the text "0" is drawn. An empty value draws nothing even when this
        // is true, and "0,00" is drawn even when it is false.
        bool displayNulls;
        QStringList drawn;
    } cases[] = {
        {"NUMBER,150,30,10,30,,#,##0.00",
         "2297200,86",
         false,
         {"2" + nbsp + "297" + nbsp + "200,86"}},
        {"NUMBER,150,30,10,30,,0.0 %", "0,033", false, {"3,3 %"}},
        {"NUMBER,150,30,10,30,,#,##0.00 ¤", "12,5", false, {"12,50 kr"}}, // ¤ stays ICU's
        {"NUMBER,150,30,10,30,,#,##0.00;(#,##0.00)", "-12,5", false, {"(12,50)"}},
        {"NUMBER,150,30,10,30,,#,##0.00", "", true, {}},
        {"NUMBER,150,30,10,30,,#,##0.00", "0", false, {}},
        {"NUMBER,150,30,10,30,,#,##0.00", "0", true, {"0,00"}},
        {"NUMBER,150,30,10,30,,#,##0.00", "0,00", false, {"0,00"}},
    };
    for (const auto& c : cases) {
        Job().DisplayNulls = c.displayNulls;
        EXPECT_EQ(DrawnText(c.line, c.value), c.drawn) << c.line.toStdString();
    }
}

TEST_F(NumberItems, NumberPlacesAndStylesItsText) {
    const std::vector<TTextOp> right = Drawn("NUMBER,150,30,12,30,bi,0.00", "1");
    ASSERT_EQ(right.size(), 1u);
    // A width of 30 from 150 puts the right edge of the text at 180.
    EXPECT_EQ(right[0].X + right[0].Width, Px(180));
    EXPECT_EQ(right[0].Font->Size, 12);
    EXPECT_EQ(right[0].Font->Style, (TFontStyles{true, true, false, false}));
    EXPECT_TRUE(after_.Style.Empty()); // put back
    const std::vector<TTextOp> centred = Drawn("NUMBER,150,30,12,-1,U,0.00", "1");
    ASSERT_EQ(centred.size(), 1u);
    // Style letters count in either case: "bi" above, "U" here.
    EXPECT_TRUE(centred[0].Font->Style.Underline);
    // A width of -1 centres the text on 150. An odd width leaves a half to round to the even
    // number: 25 moves the text 12 to the left, 27 moves it 14.
    EXPECT_EQ(centred[0].X, Px(150) - RoundHalfEven(centred[0].Width / 2.0));
}

TEST_F(NumberItems, NumberFailuresNameTheValueOrPattern) {
    const struct {
        QString line, value, message;
    } cases[] = {
        {"NUMBER,150,30,10,30,,0.00", "abc", "NUMBER: 'abc' is not a number"},
        {"NUMBER,150,30,10,30,,0.00", QString(5000, u'x'),
         "NUMBER: '" + QString(200, u'x') + "…' is not a number"}, // a message box holds it
        {"NUMBER,150,30,10,30,,0.0.0", "1", "'0.0.0' is no number pattern"},
        {"NUMBER,150,30,10,30,x,0.00", "1", "'x' is no style"},
        {"NUMBER,150,30,10,y,,0.00", "1", "'y' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        try {
            Drawn(c.line, c.value);
            ADD_FAILURE() << c.line.toStdString();
        } catch (const EConvertError& error) {
            // Only part of the message is compared, so words around it may differ.
            EXPECT_TRUE(error.Message().contains(c.message)) << error.Message().toStdString();
        }
    }
}

// The colour follows the rounded number, not the raw value: -0,004 prints as "0,00" and stays
// black. It does not depend on a minus sign in the text either, as -5 prints as "(5,00)" in red.
TEST_F(NumberItems, GroupDigitsAndNegativeColor) {
    Job().GroupDigits = true;
    Job().NegativeColor = "#CC0000";
    const struct {
        QString line, value, drawn;
        TColor color;
    } cases[] = {
        {"DECIMAL2,150,30,10,,30", "-1234567,891", "-1" + nbsp + "234" + nbsp + "567,89", red},
        {"DECIMAL,150,30,10,,30", "1234567,5", "1" + nbsp + "234" + nbsp + "568", clBlack},
        {"DECIMAL2,150,30,10,,30", "-0,001", "0,00", clBlack},
        {"NUMBER,150,30,10,30,,#,##0.00;(#,##0.00)", "-5", "(5,00)", red},
        {"NUMBER,150,30,10,30,,#,##0.00", "-0,004", "0,00", clBlack},
        {"NUMBER,150,30,10,30,,#,##0.00", "7", "7,00", clBlack},
    };
    for (const auto& c : cases) {
        const std::vector<TTextOp> texts = Drawn(c.line, c.value);
        ASSERT_EQ(texts.size(), 1u) << c.line.toStdString();
        EXPECT_EQ(texts[0].Text, c.drawn);
        EXPECT_EQ(texts[0].Font->Color, c.color) << c.drawn.toStdString();
        // The negative colour is for the one text only; the canvas must be back to black after it.
        EXPECT_EQ(after_.Color, clBlack);
    }
}

// COLOR holds for the items after it in its record; each record starts in black, and a page
// begun by a wrapped text prints its page sections in their own colours and gives the record
// its colour back.
TEST_F(NumberItems, ColorHoldsWithinItsRecord) {
    // An item line reads the column of its own number, so the three empty columns are there for
    // COLOR, LINE and the last TEXT.
    Execute("CREATE TABLE t (n TEXT, w TEXT); INSERT INTO t VALUES ('a', 'x'), ('b', "
            "'ett två tre fyra fem sex sju åtta nio tio elva tolv')");
    // Rows from 20 to 40 at a height of 10 give two to a page. Record b starts on the second, and
    // its wrapped text runs on over new pages.
    RunTemplate("[General]\nSTARTROW=20\nMAXROW=40\nROWHEIGHT=10\nNEGATIVECOLOR=#CC0000\n"
                "[mall]\n\nTEXT,10,5,10,Mall,0\nCOLOR,#0000FF\nTEXT,10,10,10,Blå,0\n"
                "[RowData]\nSELECT n, w, '', '', '' FROM t\nTEXT,10,#STARTROW#,10,,0\n"
                "WRAPTEXT,40,#STARTROW#,10,,20\nCOLOR,#CC0000\nLINE,1,10,#STARTROW#,20,"
                "#STARTROW#\nTEXT,100,#STARTROW#,10,slut,0\n");
    // The colour of the first text on the page that matches exactly, or -1 when there is none,
    // which makes the comparison fail.
    const auto colorOf = [&](int page, const QString& text) {
        for (const TTextOp& op : Texts(page))
            if (op.Text == text)
                return op.Font->Color;
        return -1;
    };
    ASSERT_GE(PageCount(), 3);
    EXPECT_EQ(colorOf(0, "Mall"), clBlack);
    EXPECT_EQ(colorOf(0, "Blå"), blue);
    EXPECT_EQ(colorOf(0, "a"), clBlack);
    EXPECT_EQ(colorOf(1, "Mall"), clBlack); // the page begun by record b's wrapped text
    EXPECT_EQ(colorOf(2, "slut"), red);     // the page where b's text ends
    // LINE stands after COLOR in the record, so this shows that COLOR sets the pen as well as the
    // font.
    for (int page = 0; page < PageCount(); ++page)
        for (const TLineOp& line : Ops<TLineOp>(page))
            EXPECT_EQ(line.Pen.Color, red);
}

// Starting records in black takes no page: a last page that nothing draws on is still left
// out.
TEST_F(NumberItems, RecordsWithoutColoursLeaveAnEmptyLastPageOut) {
    Execute("CREATE TABLE t (n TEXT); INSERT INTO t VALUES ('a'), ('b')");
    // (30 - 20) / 5 is two rows, so the two records fill the page exactly, and [totaldata] has a
    // query but no item line to draw.
    RunTemplate("[General]\nSTARTROW=20\nMAXROW=30\nROWHEIGHT=5\n"
                "[RowData]\nSELECT n FROM t\nTEXT,10,#STARTROW#,10,,0\n"
                "[totaldata]\nSELECT 1\n");
    EXPECT_EQ(PageCount(), 1);
}

TEST_F(NumberItems, ColorAndNegativeColorMustBeColours) {
    // Neither a colour name nor five digits will do; below, spaces around the value and small
    // letters are accepted.
    EXPECT_THROW(Drawn("COLOR,red", ""), EConvertError);
    EXPECT_THROW(Drawn("COLOR,#12345", ""), EConvertError);
    Item("COLOR, #00ff00 ");
    EXPECT_EQ(Job().PreviewPrinter->Canvas().Pen().Color, RGBColor(0, 0xFF, 0));
    EndItems();
    Job().NegativeColor = "röd";
    // The setting is first read as a colour when a negative number is drawn, so a bad one goes
    // unnoticed with 5 and fails with -5.
    EXPECT_NO_THROW(Drawn("DECIMAL2,150,30,10,,30", "5"));
    try {
        Drawn("DECIMAL2,150,30,10,,30", "-5");
        ADD_FAILURE();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "NEGATIVECOLOR 'röd' is no colour: write #RRGGBB");
    }
}

} // namespace
} // namespace zr::test
