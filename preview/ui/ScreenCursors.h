#pragma once

#include <QCursor>
#include <QString>

namespace zr {

// The screen's table of numbered cursors, filled from the program's cursor images.
class ScreenCursors {
public:
    // Loads the SVG cursor image of the resource into entry id; the hot spot is in the
    // image's 32 by 32 pixels.
    static void Load(int id, const QString& resource, QPoint hotSpot);
    // The cursor of entry id; the arrow for an empty entry.
    static QCursor Cursor(int id);
};

} // namespace zr
