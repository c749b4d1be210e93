#pragma once

#include "../recording/TMetafile.h"

#include <QByteArray>
#include <QString>

namespace zr {

// One recorded page as an SVG drawing in its recorded device pixels, written by hand rather
// than through Qt's SVG generator, which turns positioned glyphs into outlines: texts stay
// <text> elements with the shaper's position for every character, the family of the face the
// PDF embeds, and its weight and style, so that the drawing can be searched and its text
// selected. Lines, boxes and fills are the PDF writer's shapes; nothing empty is written.
class SvgPageWriter {
public:
    static QByteArray Write(const TMetafile& page, const QString& title);
};

} // namespace zr
