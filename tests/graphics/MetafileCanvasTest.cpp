/*
 * Draws on a canvas and inspects what it leaves in the metafile. Each drawing call that has
 * something to draw appends one operation holding the coordinates and the font, pen, brush or
 * image in force at that moment, so later changes to the canvas don't reach it. Measuring text
 * uses the canvas font and its own resolution, and records nothing.
 */
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TMetafileCanvas.h"
#include "platform/pdf/TextShaper.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <limits>

namespace zr::test {
namespace {

// A4 at 600 pixels per inch, as resolution across and down, then width and height.
constexpr TDeviceMetrics kPrinter{600, 600, 4961, 7016};

TEST(MetafileCanvasTest, RecordsTheDeviceMetricsAndFontResolution) {
    TMetafile page;
    TMetafileCanvas canvas(page, kPrinter);
    EXPECT_EQ(page.Metrics, kPrinter);
    EXPECT_EQ(canvas.Reference(), kPrinter);
    // The canvas gives its font the device's resolution, so a size in points measures in device
    // pixels from the start.
    EXPECT_EQ(canvas.Font().PixelsPerInch, 600);
}

TEST(MetafileCanvasTest, TextIsMeasuredAtTheFontsResolution) {
    TMetafile page;
    TMetafileCanvas canvas(page, kPrinter);
    canvas.Font().Name = QStringLiteral("Arial");
    canvas.Font().Size = 10;
    const QString text = QStringLiteral("Summa 1 234,50");
    const int atPrinter = canvas.TextWidth(text);
    EXPECT_EQ(atPrinter, int(std::lround(TextShaper::Instance().TextWidth(canvas.Font(), text))));
    // The font's resolution alone decides the measure; the canvas still refers to the 600 per inch
    // printer.
    canvas.Font().PixelsPerInch = 96;
    const int atScreen = canvas.TextWidth(text);
    // Widths are rounded to whole pixels, and one pixel at 96 per inch is 6.25 at 600, hence the
    // tolerance.
    EXPECT_NEAR(atPrinter, atScreen * 600.0 / 96.0, 600.0 / 96.0);
    EXPECT_EQ(canvas.TextWidth(QString()), 0);

    // The text box is ascent plus descent, rounded up.
    const FontMetrics metrics = TextShaper::Instance().Metrics(canvas.Font());
    const int height = canvas.TextHeight(QStringLiteral("|"));
    // The small allowance is for floating-point error; together the two checks say that the height
    // is the next whole pixel up.
    EXPECT_GE(height, metrics.Height - 1e-6);
    EXPECT_LT(height, metrics.Height + 1);
}

// A template may set any whole number as a font size (a fuzz finding: the height of such a
// font did not fit an int).
TEST(MetafileCanvasTest, TheLargestFontSizeMeasuresWithinABillionPixels) {
    TMetafile page;
    TMetafileCanvas canvas(page, kPrinter);
    canvas.Font().Name = QStringLiteral("Arial");
    // 2147483647 points at 600 pixels per inch is about 17.9 billion pixels, far beyond an int, so
    // both measures stop at the limit of 1000000000.
    canvas.Font().Size = std::numeric_limits<int>::max();
    EXPECT_EQ(canvas.TextHeight(QStringLiteral("|")), 1000000000);
    EXPECT_EQ(canvas.TextWidth(QStringLiteral("Summa")), 1000000000);
}

TEST(MetafileCanvasTest, TextOpsShareTheFontWhileItIsUnchanged) {
    TMetafile page;
    TMetafileCanvas canvas(page, kPrinter);
    canvas.Font().Name = QStringLiteral("Arial");
    canvas.TextOut(10, 20, QStringLiteral("a"));
    canvas.TextOut(30, 20, QStringLiteral("b"));
    canvas.Font().Style.Bold = true;
    canvas.TextOut(50, 20, QStringLiteral("c"));
    canvas.Font().Style.Bold = false;
    canvas.TextOut(70, 20, QStringLiteral("d"));

    // The count is asserted first because the lines below index the operations; std::get then
    // throws if one is of another kind.
    ASSERT_EQ(page.Ops.size(), 4u);
    const auto& a = std::get<TTextOp>(page.Ops[0]);
    const auto& b = std::get<TTextOp>(page.Ops[1]);
    const auto& c = std::get<TTextOp>(page.Ops[2]);
    const auto& d = std::get<TTextOp>(page.Ops[3]);
    EXPECT_EQ(a.X, 10);
    EXPECT_EQ(a.Y, 20);
    EXPECT_EQ(a.Text, QStringLiteral("a"));
    // This holds because bold was switched off again above: the canvas now measures with the same
    // font that "a" was recorded with.
    EXPECT_EQ(a.Width, canvas.TextWidth(QStringLiteral("a")));
    // Pointers are compared here: an unchanged font is shared between operations, and a change
    // makes a new object.
    EXPECT_EQ(a.Font.get(), b.Font.get());
    EXPECT_NE(b.Font.get(), c.Font.get());
    EXPECT_TRUE(c.Font->Style.Bold);
    EXPECT_FALSE(a.Font->Style.Bold); // changing the canvas font leaves recorded ops alone
    // Only equal values are required once the font is changed back, not the same object as before.
    EXPECT_EQ(*d.Font, *a.Font);
}

TEST(MetafileCanvasTest, ShapesRecordThePenAndBrushInForce) {
    TMetafile page;
    TMetafileCanvas canvas(page, kPrinter);
    canvas.Pen().Width = 3;
    // MoveTo only sets the starting point and records nothing, so the calls below leave four
    // operations.
    canvas.MoveTo(10, 20);
    canvas.LineTo(100, 20);
    canvas.Pen().Width = 1;
    canvas.LineTo(100, 200); // from where the last line ended
    canvas.Brush() = TBrush{TBrushStyle::bsClear, clWhite};
    canvas.RoundRect(5, 6, 300, 400, 10, 10);
    canvas.Brush() = TBrush{TBrushStyle::bsSolid, clSilver};
    canvas.FillRect(QRect(QPoint(6, 7), QPoint(298, 50))); // right and bottom inclusive

    ASSERT_EQ(page.Ops.size(), 4u);
    const auto& first = std::get<TLineOp>(page.Ops[0]);
    EXPECT_EQ((std::array{first.X1, first.Y1, first.X2, first.Y2}), (std::array{10, 20, 100, 20}));
    EXPECT_EQ(first.Pen.Width, 3);
    const auto& second = std::get<TLineOp>(page.Ops[1]);
    EXPECT_EQ((std::array{second.X1, second.Y1, second.X2, second.Y2}),
              (std::array{100, 20, 100, 200}));
    EXPECT_EQ(second.Pen.Width, 1);
    const auto& box = std::get<TRoundRectOp>(page.Ops[2]);
    EXPECT_EQ((std::array{box.X1, box.Y1, box.X2, box.Y2, box.EllipseWidth, box.EllipseHeight}),
              (std::array{5, 6, 300, 400, 10, 10}));
    EXPECT_EQ(box.Brush.Style, TBrushStyle::bsClear);
    const auto& fill = std::get<TFillOp>(page.Ops[3]);
    // The recorded right and bottom edges are exclusive: the last filled column 298 and row 50
    // become 299 and 51.
    EXPECT_EQ((std::array{fill.X1, fill.Y1, fill.X2, fill.Y2}), (std::array{6, 7, 299, 51}));
    EXPECT_EQ(fill.Color, clSilver);
}

TEST(MetafileCanvasTest, StretchDrawSharesTheBitmap) {
    TBitmap bitmap;
    bitmap.LoadFromFile(DataPath(QStringLiteral("graphics/logo3x2.bmp")));
    TMetafile page;
    TMetafileCanvas canvas(page, kPrinter);
    canvas.StretchDraw(QRect(10, 10, 720, 360), bitmap);
    canvas.StretchDraw(QRect(0, 0, 30, 20), bitmap);
    canvas.StretchDraw(QRect(0, 0, 30, 20), TBitmap()); // nothing loaded: nothing drawn
    ASSERT_EQ(page.Ops.size(), 2u);
    const auto& image = std::get<TImageOp>(page.Ops[0]);
    // This QRect is given as position and size, so the far edges are 10 + 720 = 730 and 10 + 360 =
    // 370.
    EXPECT_EQ((std::array{image.X1, image.Y1, image.X2, image.Y2}), (std::array{10, 10, 730, 370}));
    // The same image object, not a copy: drawing one logo many times adds no pixel data to the
    // recording.
    EXPECT_EQ(image.Image.get(), bitmap.Image().get());
    EXPECT_EQ(std::get<TImageOp>(page.Ops[1]).Image.get(), bitmap.Image().get());
}

} // namespace
} // namespace zr::test
