/*
 * Renders SVG resources into cursors and keeps them in one table shared by the whole process.
 * Loading a number again replaces its entry.
 */
#include "ScreenCursors.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace zr {

namespace {

QHash<int, QCursor>& Table() {
    static QHash<int, QCursor> table;
    return table;
}

} // namespace

void ScreenCursors::Load(int id, const QString& resource, QPoint hotSpot) {
    constexpr int Size = 32;
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // At a device pixel ratio of 2 the pixmap holds 64 by 64 device pixels, while drawing still
    // uses 32 by 32 coordinates.
    QPixmap image(QSize(Size, Size) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, Size, Size));
    painter.end();
    Table().insert(id, QCursor(image, hotSpot.x(), hotSpot.y()));
}

QCursor ScreenCursors::Cursor(int id) {
    return Table().value(id, QCursor(Qt::ArrowCursor));
}

} // namespace zr
