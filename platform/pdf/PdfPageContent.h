#pragma once

#include "../recording/TMetafile.h"
#include "PdfBuffer.h"
#include "TextShaper.h"

#include <string>

namespace zr::pdf {

class PdfFont;
class PdfResources;

// The content stream of one recorded page. Device pixels become points through one matrix at
// the start (y downwards, as recorded); graphics state is set only when it changes.
class PdfPageContent {
public:
    PdfPageContent(PdfBuffer& out, PdfResources& resources);

    void Draw(const TMetafile& page);

private:
    void DrawOp(const TTextOp& op);
    void DrawOp(const TLineOp& op);
    void DrawOp(const TRoundRectOp& op);
    void DrawOp(const TFillOp& op);
    void DrawOp(const TImageOp& op);
    void DrawOp(const TBarcodeOp& op);

    const std::string& TextMatrixStart(double pixelSize); // "BT" and the matrix up to x, y
    template <typename Glyphs>
    void WriteGlyphs(PdfFont& font, const Glyphs& run, double pixelSize, double& writtenX,
                     double& shapedAt);
    void FillRect(double x, double y, double width, double height);
    void RoundRectPath(double x1, double y1, double x2, double y2, double rx, double ry);
    void SetFillColor(TColor color);
    void SetStroke(const TPen& pen);
    void Color(TColor color);
    void Point(double x, double y);

    PdfBuffer& out_;
    PdfResources& resources_;
    // Graphics state as the page starts with it.
    TColor fillColor_ = clBlack, strokeColor_ = clBlack;
    int lineWidth_ = 1;
    TPenStyle dash_ = TPenStyle::psSolid;
    const PdfFont* font_ = nullptr; // the font set with Tf
    std::string glyphCodes_;
    double matrixSize_ = 0; // the pixel size matrixStart_ was written for
    std::string matrixStart_;
};

} // namespace zr::pdf
