/*
 * Makes one SVG drawing per page in one of two ways. As text, the drawing is written completely in
 * PreparePage and the returned function only hands over the bytes; with outlines, only the shaping
 * happens there and the drawing waits until the function is called.
 */
#include "SvgFileTarget.h"

#include "MetafilePainter.h"
#include "SvgPageWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

namespace zr {

PageFileTarget::PageWork SvgFileTarget::PreparePage(const TMetafile& page) {
    if (!outlines_)
        return [svg = SvgPageWriter::Write(page, Job().Title)] { return PageBytes{svg, {}}; };
    // Qt's generator draws every glyph as its outline: exact without the fonts.
    return [shaped = MetafilePainter::Shape(page), title = Job().Title]() -> PageBytes {
        const TDeviceMetrics& m = shaped.Metrics;
        PageBytes result;
        QBuffer buffer(&result.Bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(m.PageWidth, m.PageHeight));
        // The same size as the drawing, so one unit is one recorded pixel.
        svg.setViewBox(QRect(0, 0, m.PageWidth, m.PageHeight));
        svg.setResolution(m.PixelsPerInchX > 0 ? m.PixelsPerInchX : 96);
        svg.setTitle(title);
        QPainter painter;
        if (!painter.begin(&svg))
            return {{}, QCoreApplication::translate("TPrinter", "the drawing cannot be started")};
        MetafilePainter::Paint(painter, shaped, QRectF(0, 0, m.PageWidth, m.PageHeight));
        // The generator writes its document when painting ends, so result.Bytes is complete only
        // after this.
        painter.end();
        return result;
    };
}

} // namespace zr
