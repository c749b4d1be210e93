/*
 * Turns recorded pages into PNG files in two steps. PreparePage checks the size and shapes the
 * texts; the function it returns draws the picture through Picture and encodes it with EncodePng.
 * The size is checked in the constructor for the paper and again for each page, whose own metrics
 * may differ. A refused size goes to OutputFile::Fail, while a failure in the returned function
 * comes back as text in its result.
 */
#include "PngFileTarget.h"

#include "../Exception.h"
#include "../SysUtils.h"
#include "MetafilePainter.h"
#include "OutputFile.h"
#include "PngEncoder.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

namespace zr {

namespace {

// Why a page of width by height pixels is not drawn, or the empty text when it may be.
QString TooLarge(double width, double height) {
    // The product is taken in double, so large sides cannot overflow an int; a page of exactly
    // MaxPagePixels passes.
    if (width * height <= PngFileTarget::MaxPagePixels)
        return {};
    return QCoreApplication::translate(
               "TPrinter", "a page of %1 by %2 pixels (%3 megapixels) is larger than the %4 "
                           "megapixels a PNG page may have; a lower --png-dpi or a smaller --paper "
                           "makes it smaller")
        .arg(width, 0, 'f', 0)
        .arg(height, 0, 'f', 0)
        .arg(width * height / 1e6, 0, 'f', 0)
        .arg(PngFileTarget::MaxPagePixels / 1e6, 0, 'f', 0);
}

} // namespace

PngFileTarget::PngFileTarget(const QString& path, const PaperSetup& paper, int resolution)
    : PageFileTarget(path, paper), resolution_(resolution > 0 ? resolution : paper.Resolution) {
    const TDeviceMetrics m =
        PaperSetup{resolution_, paper.Size}.Metrics(TPrinterOrientation::poPortrait);
    if (const QString reason = TooLarge(m.PageWidth, m.PageHeight); !reason.isEmpty())
        OutputFile::Fail(path, reason);
}

PageFileTarget::PageWork PngFileTarget::PreparePage(const TMetafile& page) {
    // The page keeps its size on paper at the target's resolution.
    const TDeviceMetrics& m = page.Metrics;
    const int resolution = resolution_;
    // A page 4960 pixels wide recorded at 600 per inch becomes 4960 * 300 / 600 = 2480 at 300.
    // Without a recorded resolution the side is 0, which avoids the division; the null picture
    // that follows is reported as one that cannot be drawn.
    const double exactWidth =
        m.PixelsPerInchX > 0 ? double(m.PageWidth) * resolution / m.PixelsPerInchX : 0;
    const double exactHeight =
        m.PixelsPerInchY > 0 ? double(m.PageHeight) * resolution / m.PixelsPerInchY : 0;
    // Checked before shaping, so a refused page costs no work.
    if (const QString reason = TooLarge(exactWidth, exactHeight); !reason.isEmpty())
        OutputFile::Fail(Path(), reason);
    // Everything is captured by value: page and m are references that the returned function may
    // outlive.
    return [shaped = MetafilePainter::Shape(page), width = RoundHalfEven(exactWidth),
            height = RoundHalfEven(exactHeight), resolution]() -> PageBytes {
        const QImage picture = Picture(shaped, QSize(width, height), resolution);
        if (picture.isNull())
            return {
                {},
                QCoreApplication::translate("TPrinter", "a page of %1 by %2 pixels cannot be drawn")
                    .arg(width)
                    .arg(height)};
        try {
            return {EncodePng(picture), {}};
        } catch (const Exception& e) {
            return {{},
                    QCoreApplication::translate("TPrinter", "the picture cannot be encoded: %1")
                        .arg(e.Message())};
        }
    };
}

QImage PngFileTarget::Picture(const ShapedPage& page, QSize size, int resolution) {
    QImage image(size, QImage::Format_RGB32); // the format QPainter draws fastest on
    if (image.isNull())
        return image;
    // A new QImage has undefined pixels, so the paper must be painted first.
    image.fill(Qt::white);
    // 300 pixels per inch are 300 / 0.0254 = 11811 per metre after rounding; EncodePng writes this
    // into the file.
    const int dotsPerMeter = RoundHalfEven(resolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    // Text on the pixel rows of the PDF rasterised.
    MetafilePainter::Paint(painter, page, QRectF(QPointF(0, 0), size),
                           MetafilePainter::Baselines::OnTheRowAbove);
    painter.end();
    return image;
}

} // namespace zr
