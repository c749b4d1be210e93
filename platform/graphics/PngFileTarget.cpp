#include "PngFileTarget.h"

#include "../SysUtils.h"
#include "MetafilePainter.h"

#include <QImage>
#include <QPainter>

namespace zr {

bool PngFileTarget::WritePage(const TMetafile& page, QIODevice& device, QString* error) {
    // The page keeps its size on paper at the target's resolution.
    const TDeviceMetrics& m = page.Metrics;
    const int resolution = Paper().Resolution;
    const int width = m.PixelsPerInchX > 0
                          ? RoundHalfEven(double(m.PageWidth) * resolution / m.PixelsPerInchX)
                          : 0;
    const int height = m.PixelsPerInchY > 0
                           ? RoundHalfEven(double(m.PageHeight) * resolution / m.PixelsPerInchY)
                           : 0;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        *error = QStringLiteral("a page of %1 by %2 pixels cannot be drawn").arg(width).arg(height);
        return false;
    }
    image.fill(Qt::white);
    const int dotsPerMeter = RoundHalfEven(resolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    MetafilePainter::Paint(painter, page, QRectF(0, 0, width, height));
    painter.end();
    if (!image.save(&device, "PNG")) {
        *error = QStringLiteral("the picture cannot be encoded");
        return false;
    }
    return true;
}

} // namespace zr
