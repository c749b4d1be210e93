#pragma once

#include "../Graphics.h"
#include "../recording/TMetafile.h"

#include <QRect>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

namespace zr {

class TBitmap;
class TPicture;

// The canvas that records drawing into a TMetafile, in device pixels of the reference device
// whose metrics it is given. Text is measured through the shaping service at the font's
// resolution, so layout never depends on the screen.
class TMetafileCanvas {
public:
    TMetafileCanvas(TMetafile& metafile, const TDeviceMetrics& reference);
    virtual ~TMetafileCanvas();

    TMetafileCanvas(const TMetafileCanvas&) = delete;
    TMetafileCanvas& operator=(const TMetafileCanvas&) = delete;

    // Drawing state; changed in place by callers.
    TFont& Font() { return font_; }
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }
    TCopyMode& CopyMode() { return copyMode_; }
    const TDeviceMetrics& Reference() const { return metafile_.Metrics; }

    // Text with its top left corner at (x, y), in the current font, with a clear background.
    void TextOut(int x, int y, const QString& text);
    // The same with the width TextWidth gave for the text in the current font, so that a
    // caller that aligned the text has it measured only once.
    void TextOut(int x, int y, const QString& text, int width);
    int TextWidth(const QString& text);
    int TextHeight(const QString& text);

    void MoveTo(int x, int y);
    void LineTo(int x, int y); // draws with the pen, leaves out the end point
    void RoundRect(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight);
    void FillRect(const QRect& rect); // paints with the brush colour
    void StretchDraw(const QRect& rect, const TBitmap& bitmap);
    void StretchDraw(const QRect& rect, const TPicture& picture);
    // A barcode in the box with its bars in device pixels (TBarcodeOp).
    void Barcode(const QRect& box, const QString& type, const QString& data,
                 std::vector<QRectF> bars);

protected:
    virtual void FontChanged() {}

private:
    std::shared_ptr<const TFont> SharedFont();

    TMetafile& metafile_;
    TFont font_;
    TPen pen_;
    TBrush brush_;
    TCopyMode copyMode_ = TCopyMode::cmSrcCopy;
    int penX_ = 0, penY_ = 0;
    std::shared_ptr<const TFont> lastFont_;
};

} // namespace zr
