#pragma once

#include "../recording/TMetafile.h"

#include <QRectF>

class QPainter;

namespace zr {

// Replays recorded pages on any QPainter (the preview window, PNG and SVG files) with the
// geometry of the PDF writer: text as the shaper's glyphs from the same font files, at the
// same baseline (top plus ascent), so that screen, files and paper agree.
class MetafilePainter {
public:
    // Draws the page scaled from its recorded device pixels into target.
    static void Paint(QPainter& painter, const TMetafile& page, const QRectF& target);
};

} // namespace zr
