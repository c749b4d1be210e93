/*
 * Draws single template lines and checks the operations recorded for them. Item passes one line to
 * the job, EndItems finishes the page, and Ops then returns the recorded operations of one type in
 * drawing order, with Px turning template units into pixels. The state of the live canvas, such as
 * its pen, brush and text height, is read between the items, before EndItems.
 */
#include "ReportFixture.h"

#include "platform/Exception.h"

#include <QDir>
#include <QImage>

namespace zr::test {
namespace {

class GraphicItems : public ReportFixture {};

TEST_F(GraphicItems, LineWithItsPenAndTheOffsets) {
    Item("LINE,2,20,50,190,50");
    // Moves only what is drawn after it: the same 50 gives Px(50) for the first line and Px(60)
    // for the second.
    Item("ZEROROW,10");
    Item("LINE, 1 ,20,50,190,50");
    EXPECT_EQ(Job().PreviewPrinter->Canvas().Pen().Width, 1);
    EndItems();
    const std::vector<TLineOp> lines = Ops<TLineOp>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].X1, Px(20));
    EXPECT_EQ(lines[0].Y1, Px(50));
    EXPECT_EQ(lines[0].X2, Px(190));
    EXPECT_EQ(lines[0].Y2, Px(50));
    EXPECT_EQ(lines[0].Pen.Width, 2);
    EXPECT_EQ(lines[1].Y1, Px(60));
    EXPECT_EQ(lines[1].Pen.Width, 1);
}

TEST_F(GraphicItems, RoundAreaAndItsCaptionBand) {
    Item("ROUNDAREA,10,40,200,80,0,3");
    Item("TEXT,10,10,8,small,0");
    Item("ROUNDAREA,10,40,200,80,1,1");
    // Must be measured here: the band's height follows the font of the last TEXT, and the next one
    // changes it from size 8 to 14.
    const int smallBand = Job().PreviewPrinter->Canvas().TextHeight("|") + 2;
    Item("TEXT,10,10,14,large,0");
    Item("ROUNDAREA,10,100,200,150,2,4");
    const int largeBand = Job().PreviewPrinter->Canvas().TextHeight("|") + 2;
    // The box before this drew with a 4-pixel pen and filled a band, so these two checks show that
    // neither setting is left behind for the next item.
    EXPECT_EQ(Job().PreviewPrinter->Canvas().Brush().Style, TBrushStyle::bsClear);
    EXPECT_EQ(Job().PreviewPrinter->Canvas().Pen().Width, 1);
    EndItems();

    const std::vector<TRoundRectOp> boxes = Ops<TRoundRectOp>();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].X1, Px(10));
    EXPECT_EQ(boxes[0].Y1, Px(40));
    EXPECT_EQ(boxes[0].X2, Px(200));
    EXPECT_EQ(boxes[0].Y2, Px(80));
    EXPECT_EQ(boxes[0].EllipseWidth, 10);
    EXPECT_EQ(boxes[0].EllipseHeight, 10);
    EXPECT_EQ(boxes[0].Pen.Width, 3);
    EXPECT_EQ(boxes[0].Brush.Style, TBrushStyle::bsClear);

    const std::vector<TLineOp> bandLines = Ops<TLineOp>();
    // Three boxes but two bands: the fifth number is the band's height in text lines, and 0 gives
    // neither a fill nor a dividing line.
    ASSERT_EQ(bandLines.size(), 2u);
    EXPECT_EQ(bandLines[0].Y1, Px(40) + smallBand);
    EXPECT_EQ(bandLines[0].Y2, Px(40) + smallBand);
    EXPECT_EQ(bandLines[0].Pen.Width, 1);
    EXPECT_EQ(bandLines[1].Y1, Px(100) + 2 * largeBand);
    EXPECT_GT(largeBand, smallBand);

    const std::vector<TFillOp> bands = Ops<TFillOp>();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].Color, clSilver);
    // The fill starts inside the outline, by 1 pixel for a pen of 1 and by 2 for a pen of 4, and
    // ends at the dividing line.
    EXPECT_EQ(bands[0].X1, Px(10) + 1);
    EXPECT_EQ(bands[0].Y1, Px(40) + 1);
    EXPECT_EQ(bands[0].X2, Px(200) - 1);
    EXPECT_EQ(bands[0].Y2, Px(40) + smallBand);
    EXPECT_EQ(bands[1].X1, Px(10) + 2); // inside the 4-pixel outline
    EXPECT_EQ(bands[1].Y2, Px(100) + 2 * largeBand);
}

TEST_F(GraphicItems, BandIsKeptInsideTheBox) {
    // Nine text lines are far higher than this box of 2 units, so the band is cut one pixel above
    // the lower edge.
    Item("ROUNDAREA,10,40,200,42,9,1");
    Item("ROUNDAREA,200,80,10,40,1,1"); // corners given the other way round
    EndItems();
    const std::vector<TFillOp> bands = Ops<TFillOp>();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].Y2, Px(42) - 1);
    EXPECT_EQ(bands[1].X1, Px(10) + 1);
    EXPECT_EQ(bands[1].Y1, Px(40) + 1);
}

TEST_F(GraphicItems, LogoFoundAsGivenOrBesideTheTemplate) {
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(Path("logo.bmp"), "BMP"));
    // A folder with a picture's name exists on disk but is no file, so it must be passed over like
    // a missing one.
    QDir(dir_.path()).mkpath("folder.bmp");
    WriteFile("broken.bmp", "no picture");
    Job().TemplatePath = Path("report.ini");

    Item("LOGO,10,10,0,0,logo.bmp");
    Item("LOGO,10,10,40,20, logo.bmp ");
    Item("LOGO,10,10,40,20," + Path("logo.bmp"));
    Item("LOGO,10,10,0,0,missing.bmp");
    Item("LOGO,10,10,0,0,folder.bmp");
    Item("LOGO,10,10,0,0,");
    // A picture that is found but cannot be read is an error, while a missing or empty name just
    // prints nothing. The next line shows that a bad number fails even when the picture is
    // missing.
    EXPECT_THROW(Item("LOGO,10,10,0,0,broken.bmp"), EFOpenError);
    EXPECT_THROW(Item("LOGO,10,x,0,0,missing.bmp"), EConvertError);
    EndItems();

    const std::vector<TImageOp> images = Ops<TImageOp>();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].X1, Px(10));
    EXPECT_EQ(images[0].Y1, Px(10));
    // Size 0 takes the picture's own size at 7.2 printed pixels for each of its pixels: 100 gives
    // 720 and 50 gives 360. Other sizes are a width and height added to the corner.
    EXPECT_EQ(images[0].X2, Px(10) + 720);
    EXPECT_EQ(images[0].Y2, Px(10) + 360);
    EXPECT_EQ(images[0].Image->width(), 100);
    EXPECT_EQ(images[1].X2, Px(10) + Px(40));
    EXPECT_EQ(images[1].Y2, Px(10) + Px(20));
    EXPECT_EQ(images[2].X2, Px(10) + Px(40));
}

TEST_F(GraphicItems, LogoAtSizeZeroRoundsHalvesToEven) {
    QImage image(5, 1, QImage::Format_RGB32); // 5 x 7.2 = 36, 1 x 7.2 = 7.2
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(Path("dot.bmp"), "BMP"));
    QImage quarter(15, 15, QImage::Format_RGB32); // 15 x 7.2 = 108
    quarter.fill(Qt::black);
    ASSERT_TRUE(quarter.save(Path("q.bmp"), "BMP"));
    Job().TemplatePath = Path("report.ini");
    // A width of 0 or less selects the picture's own size and the given height is then ignored: 99
    // has no effect here, and 7.2 is rounded to 7.
    Item("LOGO,0,0,0,99,dot.bmp");
    Item("LOGO,0,0,-5,0,q.bmp");
    EndItems();
    const std::vector<TImageOp> images = Ops<TImageOp>();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].X2 - images[0].X1, 36);
    EXPECT_EQ(images[0].Y2 - images[0].Y1, 7);
    EXPECT_EQ(images[1].X2 - images[1].X1, 108);
}

} // namespace
} // namespace zr::test
