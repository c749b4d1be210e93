// What the pages look like when a real PDF renderer draws them (pdftoppm), for what text
// extraction cannot see: where lines, fills, images and text decorations land.

#include "PdfTestDocument.h"
#include "platform/pdf/TextShaper.h"
#include "tests/support/TestSupport.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Records pages in 600 dpi device pixels, writes them as PDF, has pdftoppm rasterise page 1 and
// checks single pixels by colour. A test builds its page with PageBuilder, hands the written file
// to RenderedPage, asserts Loaded and then asks At for points in the recording's own coordinates.
// Shapes and decorations are probed both where ink must be and close by where paper must show, so
// one that is shifted or too thick fails. Where pdftoppm is not installed the tests are skipped.
constexpr int RenderDpi = 100;

// Renders page 1 and reads pixels at device-pixel positions of the recording.
class RenderedPage {
public:
    explicit RenderedPage(const PdfFileCheck& pdf) {
        const QString prefix = pdf.Path() + ".render";
        // With -singlefile the tool adds no page number to the name, so the result is prefix.ppm,
        // the name loaded next. If that file cannot be read, image_ stays null and Loaded answers
        // false.
        RunProgram("pdftoppm", {"-r", QString::number(RenderDpi), "-f", "1", "-l", "1",
                                "-singlefile", pdf.Path(), prefix});
        image_.load(prefix + ".ppm");
    }
    bool Loaded() const { return !image_.isNull(); }
    // Scales by 100/600 and truncates, so six recorded pixels share one rendered pixel in each
    // direction: (900, 750) reads pixel (150, 125). Keep probes a few recorded pixels off an edge,
    // where anti-aliasing mixes the colours.
    QColor At(double deviceX, double deviceY) const {
        const double scale = double(RenderDpi) / PageBuilder::Ppi;
        return image_.pixelColor(int(deviceX * scale), int(deviceY * scale));
    }

private:
    QImage image_;
};

// Lightness is the mean of the largest and the smallest channel, so pure red or blue has about 127
// and counts as neither dark nor white. A half-covered grey edge pixel fails both checks too.
bool IsDark(const QColor& c) {
    return c.lightness() < 80;
}
bool IsWhite(const QColor& c) {
    return c.lightness() > 240;
}
bool IsRed(const QColor& c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool IsBlue(const QColor& c) {
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

TEST(PdfRendering, ShapesAndImagesLandWhereRecorded) {
    if (!HaveProgram("pdftoppm"))
        GTEST_SKIP() << "pdftoppm missing";
    PageBuilder b;
    b.Add(TFillOp{600, 600, 1200, 900, clBlack});
    auto image = std::make_shared<QImage>(1, 2, QImage::Format_RGB32);
    image->setPixelColor(0, 0, Qt::red);
    image->setPixelColor(0, 1, Qt::blue);
    b.Add(TImageOp{1800, 600, 2400, 1200, image, {}});
    b.Add(TLineOp{600, 1500, 2400, 1500, {30, RGBColor(255, 0, 0)}});
    b.Add(TRoundRectOp{600, 1800, 1800, 2400, 600, 600, {1}, {TBrushStyle::bsSolid, clBlack}});
    PdfFileCheck pdf("shapes.pdf");
    WritePdf(pdf.Path(), {b.Take()}, {});
    const RenderedPage page(pdf);
    ASSERT_TRUE(page.Loaded());

    EXPECT_TRUE(IsDark(page.At(900, 750)));
    // The fill covers rendered pixels 100 to 200 across and 100 to 150 down. This probe is at 90
    // across and the next at 160 down, each ten pixels outside.
    EXPECT_TRUE(IsWhite(page.At(540, 750)));
    EXPECT_TRUE(IsWhite(page.At(900, 960)));
    // The image's first row at the top of its rectangle.
    EXPECT_TRUE(IsRed(page.At(2100, 700)));
    // The two image rows meet at 900; 700 and 1100 lie well inside their halves, away from any
    // blending at the seam.
    EXPECT_TRUE(IsBlue(page.At(2100, 1100)));
    // A 30-pixel pen centred on its line.
    EXPECT_TRUE(IsRed(page.At(1500, 1500)));
    // The pen covers 1485 to 1515. 1490 reads rendered row 248, which spans 1488 to 1494 and is
    // fully inked; 1540 reads row 256, past the lower edge.
    EXPECT_TRUE(IsRed(page.At(1500, 1490)));
    EXPECT_TRUE(IsWhite(page.At(1500, 1540)));
    // Round corners leave the corner of the bounding box empty.
    EXPECT_TRUE(IsWhite(page.At(620, 1820)));
    EXPECT_TRUE(IsDark(page.At(1200, 2100)));
    EXPECT_TRUE(IsDark(page.At(1200, 1810)));
}

TEST(PdfRendering, UnderlineAndStrikeOutAtTheFontsPositions) {
    if (!HaveProgram("pdftoppm"))
        GTEST_SKIP() << "pdftoppm missing";
    PageBuilder b;
    auto underlined = b.Font("Arial", 40, {.Underline = true});
    auto struck = b.Font("Arial", 40, {.StrikeOut = true});
    auto plain = b.Font("Arial", 40);
    const int x = 600, yUnder = 600, yStruck = 1200, yPlain = 1800;
    b.Text("H H", x, yUnder, underlined);
    b.Text("H H", x, yStruck, struck);
    b.Text("H H", x, yPlain, plain);
    PdfFileCheck pdf("decorations.pdf");
    WritePdf(pdf.Path(), {b.Take()}, {});
    const RenderedPage page(pdf);
    ASSERT_TRUE(page.Loaded());

    TextShaper& shaper = TextShaper::Instance();
    // The plain font's metrics serve for the decorated ones, which have the same face and size.
    const FontMetrics m = shaper.Metrics(*plain);
    // The middle of the space, where only a decoration draws.
    const double gap = x + (shaper.TextWidth(*plain, "H") + shaper.TextWidth(*plain, "H ")) / 2;
    // A text's y is its top, so the baseline lies Ascent below it. The underline position counts
    // down from the baseline and the strikeout position up, both to the stroke's top edge; half
    // the thickness then leads to its middle.
    const double underline = m.Ascent + m.UnderlinePosition + m.UnderlineThickness / 2;
    const double strikeout = m.Ascent - m.StrikeoutPosition + m.StrikeoutThickness / 2;

    EXPECT_TRUE(IsDark(page.At(gap, yUnder + underline)));
    // Three thicknesses from the middle is two and a half past the edge, so a stroke drawn too
    // thick or too low shows here.
    EXPECT_TRUE(IsWhite(page.At(gap, yUnder + underline + 3 * m.UnderlineThickness)));
    EXPECT_TRUE(IsWhite(page.At(gap, yUnder + strikeout)));
    EXPECT_TRUE(IsDark(page.At(gap, yStruck + strikeout)));
    EXPECT_TRUE(IsWhite(page.At(gap, yStruck + strikeout - 3 * m.StrikeoutThickness)));
    EXPECT_TRUE(IsWhite(page.At(gap, yStruck + underline)));
    EXPECT_TRUE(IsWhite(page.At(gap, yPlain + underline)));
    EXPECT_TRUE(IsWhite(page.At(gap, yPlain + strikeout)));
}

TEST(PdfRendering, TextInItsColour) {
    if (!HaveProgram("pdftoppm"))
        GTEST_SKIP() << "pdftoppm missing";
    PageBuilder b;
    b.Text("I", 600, 600, b.Font("Arial", 72, {.Bold = true}, RGBColor(0, 0, 255)));
    b.Add(TFillOp{1200, 600, 1500, 900, RGBColor(255, 0, 0)});
    PdfFileCheck pdf("colour.pdf");
    WritePdf(pdf.Path(), {b.Take()}, {});
    const RenderedPage page(pdf);
    ASSERT_TRUE(page.Loaded());
    const auto bold = b.Font("Arial", 72, {.Bold = true});
    const TFont& font = *bold;
    // The letter is a single upright stem in the middle of its advance width, so half the width
    // hits ink. Blue text and a red fill would trade colours if the red and blue bytes were
    // swapped.
    const double stem = 600 + TextShaper::Instance().TextWidth(font, "I") / 2;
    EXPECT_TRUE(IsBlue(page.At(stem, 600 + TextShaper::Instance().Metrics(font).Ascent * 0.6)));
    EXPECT_TRUE(IsRed(page.At(1350, 750))); // colour bytes read as 0x00BBGGRR
}

} // namespace
} // namespace zr::test
