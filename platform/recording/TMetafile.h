#pragma once

#include "../Graphics.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace zr {

// What a page was recorded for: logical pixels per inch and the physical page size in pixels.
struct TDeviceMetrics {
    int PixelsPerInchX = 0;
    int PixelsPerInchY = 0;
    int PageWidth = 0;
    int PageHeight = 0;
    friend bool operator==(const TDeviceMetrics&, const TDeviceMetrics&) = default;
};

// Drawing operations of a recorded page, in device pixels of its reference device.
// Fonts and images are shared between operations, never copied into each.
struct TTextOp {
    int X = 0; // top left of the text box after alignment
    int Y = 0;
    int Width = 0; // measured advance width
    QString Text;  // the drawn text
    std::shared_ptr<const TFont> Font;
};

// A line from (X1, Y1) towards (X2, Y2); the end point itself is not drawn.
struct TLineOp {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TPen Pen;
};

// A rectangle with corners that are quarter ellipses of EllipseWidth by EllipseHeight;
// filled with the brush unless the brush is clear.
struct TRoundRectOp {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int EllipseWidth = 0, EllipseHeight = 0;
    TPen Pen;
    TBrush Brush;
};

// An area painted in one colour (the caption band of a box).
struct TFillOp {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TColor Color = clBlack;
};

// A bitmap stretched into a rectangle; Encoded is the file a picture of a binary column was
// decoded from (implicitly shared, as the image is), empty for a bitmap file.
struct TImageOp {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::shared_ptr<const QImage> Image;
    QByteArray Encoded;
};

// A barcode or 2D code in its box (Type is the symbology's name, Data what it encodes): its
// bars or modules, black, in device pixels. A linear code's human-readable line follows as
// text operations.
struct TBarcodeOp {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    QString Type;
    QString Data;
    std::shared_ptr<const std::vector<QRectF>> Bars;
};

using TMetafileOp = std::variant<TTextOp, TLineOp, TRoundRectOp, TFillOp, TImageOp, TBarcodeOp>;

// One recorded page.
class TMetafile {
public:
    TDeviceMetrics Metrics;
    std::vector<TMetafileOp> Ops;
};

} // namespace zr
