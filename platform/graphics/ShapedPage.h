#pragma once

#include "../recording/TMetafile.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <variant>
#include <vector>

namespace zr {

class FontFace;

// A recorded page with its texts shaped into positioned glyphs, so that it can be painted on
// any thread: the shaper is used only while the page is shaped (MetafilePainter::Shape).
struct ShapedPage {
    struct Glyphs {
        const FontFace* Face = nullptr; // the shaper's, which lives as long as the program
        double PixelSize = 0;
        QList<quint32> Indexes;
        QList<QPointF> Positions; // on the baseline, in recorded pixels
        QList<double> Advances;
        QList<quint32> Clusters;  // the first character of each glyph, from the run's start
        qsizetype Characters = 0; // UTF-16 units of the text the run covers
    };
    struct Text {
        QString Characters;
        TFont Font;
        double Baseline = 0;
        std::vector<Glyphs> Runs;
        std::vector<QRectF> Rules; // underline and strike-out
    };
    using Op = std::variant<Text, TLineOp, TRoundRectOp, TFillOp, TImageOp, TBarcodeOp>;

    TDeviceMetrics Metrics;
    std::vector<Op> Ops;
};

} // namespace zr
