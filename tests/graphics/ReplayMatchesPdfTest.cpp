#include "platform/graphics/FileTarget.h"
#include "platform/graphics/MetafilePainter.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TMetafileCanvas.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// A page with every kind of operation: texts in several fonts and styles, lines of three
// widths and a dashed one, a box with a caption band, a solid box and a stretched bitmap.
TMetafile MixedPage(const TDeviceMetrics& metrics) {
    TMetafile page;
    TMetafileCanvas canvas(page, metrics);
    canvas.Brush().Style = TBrushStyle::bsClear;
    canvas.Font().Name = QStringLiteral("Arial");
    canvas.Font().Size = 14;
    canvas.TextOut(30, 30, QStringLiteral("Fakturajournal Åäö ¤ 1 234,50"));
    canvas.Font().Name = QStringLiteral("Times New Roman");
    canvas.Font().Size = 10;
    canvas.Font().Style.Italic = true;
    canvas.TextOut(30, 70, QStringLiteral("Times kursiv, kerning: AVATAR Wa To"));
    canvas.Font().Name = QStringLiteral("Courier New");
    canvas.Font().Style = {.Bold = true, .Underline = true};
    canvas.Font().Color = RGBColor(0, 0, 160);
    canvas.TextOut(30, 100, QStringLiteral("Courier 0123456789"));

    for (int width : {1, 2, 4}) {
        canvas.Pen().Width = width;
        canvas.MoveTo(30, 140 + 12 * width);
        canvas.LineTo(500, 140 + 12 * width);
    }
    canvas.Pen() = TPen{1, clBlack, TPenStyle::psDash};
    canvas.MoveTo(30, 210);
    canvas.LineTo(500, 260);
    canvas.Pen() = TPen{};

    canvas.RoundRect(30, 280, 500, 400, 10, 10);
    canvas.Brush() = TBrush{TBrushStyle::bsSolid, clSilver};
    canvas.FillRect(QRect(QPoint(32, 282), QPoint(498, 310)));
    canvas.Brush() = TBrush{TBrushStyle::bsSolid, RGBColor(255, 200, 0)};
    canvas.RoundRect(30, 420, 200, 500, 20, 20);

    TBitmap bitmap;
    bitmap.LoadFromFile(DataPath(QStringLiteral("graphics/logo3x2.bmp")));
    canvas.StretchDraw(QRect(300, 420, 150, 100), bitmap);
    return page;
}

int Ink(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 160;
    return count;
}

int Delta(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

int Unmatched(const QImage& image, const QImage& other) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            int best = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (other.valid(x + dx, y + dy))
                        best =
                            std::min(best, Delta(image.pixel(x, y), other.pixel(x + dx, y + dy)));
            count += best > 96;
        }
    return count;
}

TEST(ReplayMatchesPdfTest, PdfAndReplayDrawTheSamePage) {
    if (!HaveProgram(QStringLiteral("pdftoppm")))
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const TDeviceMetrics metrics{100, 100, 600, 560};
    const TMetafile page = MixedPage(metrics);

    // Both at twice the recorded resolution, so that a one-pixel line is two pixels wide and
    // the comparison is about the drawing, not about how each rasteriser antialiases.
    const int scale = 2;
    QImage replayed(metrics.PageWidth * scale, metrics.PageHeight * scale, QImage::Format_RGB32);
    replayed.fill(Qt::white);
    QPainter painter(&replayed);
    MetafilePainter::Paint(painter, page, QRectF(QPointF(0, 0), replayed.size()));
    painter.end();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    const auto target = FileTarget::ForFile(pdf);
    target->BeginDoc(PrintJob{QStringLiteral("Mixed")});
    target->AddPage(page);
    target->EndDoc();
    int exitCode = -1;
    RunProgram(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(metrics.PixelsPerInchX * scale),
                QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                dir.filePath(QStringLiteral("page"))},
               &exitCode);
    ASSERT_EQ(exitCode, 0);
    const QImage rasterised =
        QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(rasterised.size(), replayed.size());

    // Rasterisers differ in antialiasing and by up to a pixel in where an edge lands; a pixel
    // is only different when nothing within one pixel of it in the other picture matches.
    const int different = Unmatched(replayed, rasterised) + Unmatched(rasterised, replayed);
    const int ink = Ink(replayed);
    EXPECT_GT(ink, 5000); // the page is not blank
    EXPECT_NEAR(Ink(rasterised), ink, ink / 10);
    EXPECT_LT(different, ink / 100) << "of " << ink << " inked pixels";
}

} // namespace
} // namespace zr::test
