#include "SvgFileTarget.h"

#include "MetafilePainter.h"
#include "SvgPageWriter.h"

#include <QPainter>
#include <QSvgGenerator>

namespace zr {

bool SvgFileTarget::WritePage(const TMetafile& page, QIODevice& device, QString* error) {
    if (!outlines_) {
        if (device.write(SvgPageWriter::Write(page, Job().Title)) >= 0)
            return true;
        *error = device.errorString();
        return false;
    }
    // Qt's generator draws every glyph as its outline: exact without the fonts.
    const TDeviceMetrics& m = page.Metrics;
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(QSize(m.PageWidth, m.PageHeight));
    svg.setViewBox(QRect(0, 0, m.PageWidth, m.PageHeight));
    svg.setResolution(m.PixelsPerInchX > 0 ? m.PixelsPerInchX : 96);
    svg.setTitle(Job().Title);
    QPainter painter;
    if (!painter.begin(&svg)) {
        *error = QStringLiteral("the drawing cannot be started");
        return false;
    }
    MetafilePainter::Paint(painter, page, QRectF(0, 0, m.PageWidth, m.PageHeight));
    painter.end();
    return true;
}

} // namespace zr
