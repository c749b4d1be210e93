/*
 * Runs single BARCODE lines through the report engine and checks the barcode operations recorded
 * on the page: their box, bars and data, and the texts beside them. Each test passes a line and an
 * optional value to one helper, which prints them as a job of their own and returns the barcodes,
 * while the fixture's job stays readable for texts and pages. Input that cannot be drawn either
 * gives no barcode or throws EConvertError, and both outcomes are covered.
 */
#include "ReportFixture.h"

#include "platform/Exception.h"

namespace zr::test {
namespace {

class BarcodeItem : public ReportFixture {
protected:
    // The barcodes one line draws with the value.
    std::vector<TBarcodeOp> Drawn(const QString& line, const QString& value = {}) {
        // Drops the job of an earlier call, so that a test calling this repeatedly gets only the
        // barcodes of its latest line.
        job_.reset();
        Item(line, value);
        EndItems();
        return PageCount() ? Ops<TBarcodeOp>() : std::vector<TBarcodeOp>();
    }
    // The rectangle around all bars.
    static QRectF Extent(const TBarcodeOp& op) {
        // Starts null, so the first bar replaces it; without bars the result stays null.
        QRectF extent;
        for (const QRectF& bar : *op.Bars)
            extent = extent.isNull() ? bar : extent.united(bar);
        return extent;
    }
};

TEST_F(BarcodeItem, ALinearCodeFillsItsBoxWithItsLineUnderTheBars) {
    const std::vector<TBarcodeOp> codes = Drawn("BARCODE,20,30,60,25,EAN13,5901234123457");
    ASSERT_EQ(codes.size(), 1u);
    const TBarcodeOp& code = codes[0];
    EXPECT_EQ(code.Type, "ean13");
    EXPECT_EQ(code.Data, "5901234123457");
    // QRect counts its second corner as inside, while X2 and Y2 lie one past the box, hence the -
    // 1.
    EXPECT_EQ(QRect(QPoint(code.X1, code.Y1), QPoint(code.X2 - 1, code.Y2 - 1)),
              QRect(Px(20), Px(30), Px(60), Px(25)));
    // Three guards of two bars make 6 and twelve digits 24; the leading digit has no bars, as it
    // is coded in the pattern of the left half.
    ASSERT_EQ(code.Bars->size(), 30u); // guards and 12 digits of two bars each
    const QRectF bars = Extent(code);
    const QRectF box(code.X1, code.Y1, code.X2 - code.X1, code.Y2 - code.Y1);
    EXPECT_TRUE(box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(bars));
    EXPECT_GT(bars.height(), 0.7 * box.height()); // the bars grow to the box
    QStringList texts;
    for (const TTextOp& text : Texts()) {
        texts << text.Text;
        EXPECT_GE(text.Y, bars.top());
        EXPECT_LT(text.Y, code.Y2);
    }
    EXPECT_EQ(texts, QStringList({"5", "901234", "123457"}));
    // One barcode and the three texts, nothing else.
    EXPECT_EQ(Job().PreviewPrinter->Pages(0).Ops.size(), 4u);
}

TEST_F(BarcodeItem, TwoDimensionalCodesKeepSquareModulesCentred) {
    for (const QString type : {"qr", "datamatrix"}) {
        const std::vector<TBarcodeOp> codes =
            Drawn("BARCODE,20,30,60,30," + type + ",", "1001 åäö");
        ASSERT_EQ(codes.size(), 1u);
        const QRectF bars = Extent(codes[0]);
        // The box is 60 by 30, so equal sides show that the code is not stretched to fill it.
        EXPECT_NEAR(bars.width(), bars.height(), 0.01) << type.toStdString();
        // The centre of the box: 20 + 60 / 2 across and 30 + 30 / 2 down, give or take a pixel for
        // rounding.
        EXPECT_NEAR(bars.center().x(), Px(50), 1);
        EXPECT_NEAR(bars.center().y(), Px(45), 1);
        EXPECT_EQ(codes[0].Data, "1001 åäö");
        EXPECT_TRUE(Texts().empty());
    }
}

TEST_F(BarcodeItem, TheTextStandsAsWrittenAndTheValueTakesItsPlace) {
    EXPECT_EQ(Drawn("BARCODE,20,30,60,25,code128,A¤B#13C").at(0).Data, "A¤B#13C");
    EXPECT_EQ(Drawn("BARCODE,20,30,60,25,code128,A", "Order 7").at(0).Data, "Order 7");
    // Neither an empty text without a value nor a negative width is an error: nothing is drawn.
    EXPECT_TRUE(Drawn("BARCODE,20,30,60,25,code128,").empty());
    EXPECT_TRUE(Drawn("BARCODE,20,30,-60,25,qr,1").empty());
    // Data too short for the symbology is refused even where the box has no size.
    EXPECT_THROW(Drawn("BARCODE,20,30,0,0,ean13,1"), EConvertError);
    EXPECT_EQ(Drawn("BARCODE,20,30,60,25,pdf417,", "x").size(), 1u);
}

TEST_F(BarcodeItem, RefusedDataAndUnknownSymbologiesFailNamingThem) {
    // Each message is the start of the one expected. For 12345678901234 the weighted sum of the
    // first 13 digits is 3 * 29 + 22 = 109, so the check digit is 1.
    const struct {
        QString line, value, message;
    } cases[] = {
        {"BARCODE,20,30,60,25,ean13,", "59012341234AB",
         "'59012341234AB' is no ean13 data: Error 284: Invalid character in data"},
        {"BARCODE,20,30,60,25,ean13,", "5901234123458",
         "'5901234123458' is no ean13 data: Error 275: Invalid check digit '8', expecting '7'"},
        {"BARCODE,20,30,60,25,ean13,", "12345",
         "'12345' is no ean13 data: EAN-13 takes 12 digits, or 13 with the check digit"},
        {"BARCODE,20,30,60,25,ean13,", "1234567+12345",
         "'1234567+12345' is no ean13 data: EAN-13 takes 12 digits, or 13 with the check digit"},
        {"BARCODE,20,30,60,25,ean13,", "590123412345+",
         "'590123412345+' is no ean13 data: EAN-13 takes 12 digits, or 13 with the check digit"},
        {"BARCODE,20,30,60,25,upca,", "123",
         "'123' is no upca data: UPC-A takes 11 digits, or 12 with the check digit"},
        {"BARCODE,20,30,60,25,upca,", "03600029145+12",
         "'03600029145+12' is no upca data: UPC-A takes 11 digits, or 12 with the check digit"},
        {"BARCODE,20,30,60,25,itf14,", "123",
         "'123' is no itf14 data: ITF-14 takes 13 digits, or 14 with the check digit"},
        {"BARCODE,20,30,60,25,itf14,", "12345678901234",
         "'12345678901234' is no itf14 data: invalid check digit '4', expecting '1'"},
        {"BARCODE,20,30,60,25,qr,", QString(8000, u'A'),
         "'" + QString(200, u'A') + "…' is no qr data: Error 561: Input too long"},
        {"BARCODE,20,30,60,25,ean,", "1", "'ean' is no symbology: write one of code128, ean13"},
        {"BARCODE,20,30,60,x,qr,", "1", "'x' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the next line means nothing was thrown; ADD_FAILURE records that and lets
            // the remaining cases run.
            Drawn(c.line, c.value);
            ADD_FAILURE() << c.line.toStdString();
        } catch (const EConvertError& error) {
            EXPECT_TRUE(error.Message().startsWith(c.message)) << error.Message().toStdString();
        }
    }
}

} // namespace
} // namespace zr::test
