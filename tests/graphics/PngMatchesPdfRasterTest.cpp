#include "platform/graphics/FileTarget.h"
#include "platform/graphics/TMetafileCanvas.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

const PaperSetup kA4At600{600, QPageSize(QPageSize::A4)};

// A ruled list page laid out at 600 dpi: hairlines between the rows, heavier rules, a
// dashed line, shaded bands and a rounded frame.
TMetafile RuledPage() {
    TMetafile page;
    TMetafileCanvas canvas(page, kA4At600.Metrics(TPrinterOrientation::poPortrait));
    canvas.Brush() = TBrush{TBrushStyle::bsSolid, clSilver};
    for (int band = 0; band < 15; ++band)
        canvas.FillRect(QRect(300, 700 + band * 400, 4360, 100));
    canvas.Brush().Style = TBrushStyle::bsClear;
    for (int row = 0; row < 60; ++row) {
        canvas.MoveTo(300, 690 + row * 100);
        canvas.LineTo(4660, 690 + row * 100);
    }
    for (int x : {1200, 2800, 4200}) {
        canvas.MoveTo(x, 600);
        canvas.LineTo(x, 6690);
    }
    canvas.Pen().Width = 8;
    canvas.MoveTo(300, 560);
    canvas.LineTo(4660, 560);
    canvas.Pen() = TPen{1, clBlack, TPenStyle::psDash};
    canvas.MoveTo(300, 6800);
    canvas.LineTo(4660, 6800);
    canvas.Pen() = TPen{};
    canvas.RoundRect(250, 250, 4710, 6900, 40, 40);
    return page;
}

// A customer list laid out at 600 dpi: a page number, headings and 44 rows of names and
// right-aligned balances in 10 point Arial. Every baseline lies six tenths of a pixel below a
// row of the 150 dpi picture, where rounding to the nearest row and the PDF rasteriser's
// taking the row above part by a pixel on every line.
TMetafile ListPage() {
    TMetafile page;
    TMetafileCanvas canvas(page, kA4At600.Metrics(TPrinterOrientation::poPortrait));
    canvas.Brush().Style = TBrushStyle::bsClear;
    canvas.Font().Name = QStringLiteral("Arial");
    const auto rightAligned = [&](int right, int y, const QString& text) {
        const int width = canvas.TextWidth(text);
        canvas.TextOut(right - width, y, text, width);
    };
    canvas.Font().Size = 8;
    rightAligned(4252, 236, QStringLiteral("Sid: 1"));
    canvas.Font().Size = 10;
    canvas.TextOut(472, 709, QStringLiteral("Kund"));
    rightAligned(3543, 709, QStringLiteral("Saldo"));
    for (int row = 0; row < 44; ++row) {
        const int y = 947 + 120 * row;
        canvas.TextOut(472, y, QStringLiteral("Kund %1 AB").arg(row + 1, 6, 10, QChar(u'0')));
        rightAligned(3543, y, QString::number((row * 7919 % 2000000 - 400000) / 100.0, 'f', 2));
    }
    return page;
}

QImage Written(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// The PNG of a page and the PDF rasterised by pdftoppm at the same resolution, both
// antialiased: few pixels differ by more than a quarter of the range in a channel. Lines
// keep their width on paper, and none is thinner than a pixel of the picture; glyphs stand
// on the same pixel rows.
TEST(PngMatchesPdfRasterTest, APngAt150DpiLooksLikeThePdfRasterised) {
    if (!HaveProgram(QStringLiteral("pdftoppm")))
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const struct {
        const char* name;
        TMetafile page;
        int minimumInk; // dark pixels: the page is not blank
    } cases[] = {{"ruled page", RuledPage(), 60000}, {"list page", ListPage(), 30000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("page.png"));
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        for (const auto& target : {FileTarget::ForFile(png, kA4At600, FileOptions{{}, 150}),
                                   FileTarget::ForFile(pdf, kA4At600)}) {
            target->BeginDoc(PrintJob{QStringLiteral("Lista")});
            target->AddPage(c.page);
            target->EndDoc();
        }
        int exitCode = -1;
        RunProgram(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("raster"))},
                   &exitCode);
        ASSERT_EQ(exitCode, 0);
        const QImage ours = Written(png);
        const QImage theirs = Written(dir.filePath(QStringLiteral("raster.png")));
        ASSERT_EQ(ours.size(), QSize(1240, 1754));
        // pdftoppm rounds the page's size up, the PNG to the nearest pixel.
        ASSERT_LE(theirs.width() - ours.width(), 1);
        ASSERT_LE(theirs.height() - ours.height(), 1);

        int different = 0, inked = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
                inked += qGray(b) < 128;
                different += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))}) > 64;
            }
        EXPECT_GT(inked, c.minimumInk);
        EXPECT_LE(different, ours.width() * ours.height() / 100)
            << different << " of " << ours.width() * ours.height() << " pixels, " << inked
            << " inked";
    }
}

} // namespace
} // namespace zr::test
