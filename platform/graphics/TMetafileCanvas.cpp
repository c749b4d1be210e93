#include "TMetafileCanvas.h"

#include "../pdf/TextShaper.h"
#include "TBitmap.h"
#include "TPicture.h"

#include <algorithm>
#include <cmath>

namespace zr {

namespace {

// Measures are held within a billion pixels, as the engine holds coordinates, so that a huge
// font size still converts to an int.
int ToPixels(double measure) {
    return int(std::clamp(measure, -1e9, 1e9));
}

} // namespace

TMetafileCanvas::TMetafileCanvas(TMetafile& metafile, const TDeviceMetrics& reference)
    : metafile_(metafile) {
    metafile_.Metrics = reference;
    font_.PixelsPerInch = reference.PixelsPerInchY > 0 ? reference.PixelsPerInchY : 96;
}

// Freeing the canvas completes its page: the list keeps no room to grow.
TMetafileCanvas::~TMetafileCanvas() {
    metafile_.Ops.shrink_to_fit();
}

std::shared_ptr<const TFont> TMetafileCanvas::SharedFont() {
    if (!lastFont_ || *lastFont_ != font_) {
        lastFont_ = std::make_shared<const TFont>(font_);
        FontChanged();
    }
    return lastFont_;
}

void TMetafileCanvas::TextOut(int x, int y, const QString& text) {
    TextOut(x, y, text, TextWidth(text));
}

void TMetafileCanvas::TextOut(int x, int y, const QString& text, int width) {
    metafile_.Ops.emplace_back(TTextOp{x, y, width, text, SharedFont()});
}

int TMetafileCanvas::TextWidth(const QString& text) {
    return ToPixels(std::round(TextShaper::Instance().TextWidth(font_, text)));
}

int TMetafileCanvas::TextHeight(const QString&) {
    // The text box is ascent plus descent, rounded up so that no glyph pokes out of it; a
    // tiny allowance keeps an exact height from being pushed up by rounding noise.
    return ToPixels(std::ceil(TextShaper::Instance().Metrics(font_).Height - 1e-6));
}

void TMetafileCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TMetafileCanvas::LineTo(int x, int y) {
    metafile_.Ops.emplace_back(TLineOp{penX_, penY_, x, y, pen_});
    MoveTo(x, y);
}

void TMetafileCanvas::RoundRect(int x1, int y1, int x2, int y2, int ellipseWidth,
                                int ellipseHeight) {
    metafile_.Ops.emplace_back(
        TRoundRectOp{x1, y1, x2, y2, ellipseWidth, ellipseHeight, pen_, brush_});
}

void TMetafileCanvas::FillRect(const QRect& rect) {
    metafile_.Ops.emplace_back(TFillOp{rect.left(), rect.top(), rect.left() + rect.width(),
                                       rect.top() + rect.height(), brush_.Color});
}

void TMetafileCanvas::StretchDraw(const QRect& rect, const TBitmap& bitmap) {
    if (!bitmap.Image())
        return;
    metafile_.Ops.emplace_back(TImageOp{rect.left(),
                                        rect.top(),
                                        rect.left() + rect.width(),
                                        rect.top() + rect.height(),
                                        bitmap.Image(),
                                        {}});
}

void TMetafileCanvas::StretchDraw(const QRect& rect, const TPicture& picture) {
    metafile_.Ops.emplace_back(TImageOp{rect.left(), rect.top(), rect.left() + rect.width(),
                                        rect.top() + rect.height(), picture.Image(),
                                        picture.Bytes()});
}

void TMetafileCanvas::Barcode(const QRect& box, const QString& type, const QString& data,
                              std::vector<QRectF> bars) {
    metafile_.Ops.emplace_back(
        TBarcodeOp{box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), type,
                   data, std::make_shared<const std::vector<QRectF>>(std::move(bars))});
}

} // namespace zr
