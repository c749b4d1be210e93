#pragma once

#include "../recording/TMetafile.h"
#include "ShapedPage.h"

#include <QRectF>

class QPainter;

namespace zr {

// Replays recorded pages on any QPainter (the preview window, PNG and SVG files) with the
// geometry of the PDF writer: text as the shaper's glyphs from the same font files, at the
// same baseline (top plus ascent), so that screen, files and paper agree.
class MetafilePainter {
public:
    // The pixel rows glyphs stand on when the painter rasterises: Qt's row nearest to the
    // baseline, or the row at or above it, where PDF rasterisers (poppler's, which pdftoppm
    // uses) put them; rounding the other way moves every other line of a list by a pixel.
    enum class Baselines { OnTheNearestRow, OnTheRowAbove };

    // Draws the page scaled from its recorded device pixels into target.
    static void Paint(QPainter& painter, const TMetafile& page, const QRectF& target);
    // The same in two steps: Shape on the thread that shapes text (the recording's), then
    // Paint on any thread, several at once.
    static ShapedPage Shape(const TMetafile& page);
    static void Paint(QPainter& painter, const ShapedPage& page, const QRectF& target,
                      Baselines baselines = Baselines::OnTheNearestRow);
};

} // namespace zr
