#include "PdfPageContent.h"

#include "../recording/PenDashes.h"
#include "PdfFont.h"
#include "PdfResources.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace zr::pdf {

namespace {

// How far, in device pixels, the glyphs may run from the shaped positions before a TJ
// adjustment puts them back.
constexpr double PositionTolerance = 0.02;
// Control point distance of a quarter ellipse as cubic Bezier, relative to its radius.
constexpr double Kappa = 0.5522847498;

// The glyphs of a shaped run, with the text each stands for: its cluster's characters for the
// first glyph of a cluster, nothing for the glyphs after it.
struct ShapedRunGlyphs {
    const ShapedRun& Run;

    size_t Count() const { return Run.Glyphs.size(); }
    uint32_t Glyph(size_t i) const { return Run.Glyphs[i]; }
    double Advance(size_t i) const { return Run.Advances[i]; }
    QStringView Text(size_t i) const {
        const uint32_t start = Run.Clusters[i];
        if (i > 0 && Run.Clusters[i - 1] == start)
            return {};
        uint32_t end = uint32_t(Run.Text.size());
        for (uint32_t cluster : Run.Clusters)
            if (cluster > start && cluster < end)
                end = cluster;
        return QStringView(Run.Text).mid(start, end - start);
    }
};

// The glyphs of a text from the pair tables, one for each character. Plain pointers, which the
// glyph codes written in between cannot be taken to change.
struct PairRunGlyphs {
    PairRunGlyphs(const PairGlyphs& pairs, const QString& text)
        : Glyphs(pairs.Glyphs.data()), Advances(pairs.Advances.data()), Scale(pairs.Scale),
          Size(pairs.Glyphs.size()), Characters(text.constData()) {}

    size_t Count() const { return Size; }
    uint32_t Glyph(size_t i) const { return Glyphs[i]; }
    double Advance(size_t i) const { return Advances[i] * Scale; }
    QStringView Text(size_t i) const { return {Characters + i, 1}; }

    const uint32_t* Glyphs;
    const int32_t* Advances;
    double Scale;
    size_t Size;
    const QChar* Characters;
};

} // namespace

PdfPageContent::PdfPageContent(PdfBuffer& out, PdfResources& resources)
    : out_(out), resources_(resources) {}

void PdfPageContent::Draw(const TMetafile& page) {
    const TDeviceMetrics& m = page.Metrics;
    out_ << "q ";
    // PDF's y axis points up, so y is negated and shifted by the page height. At 600 pixels per
    // inch and 7016 pixels of height the scale is 0.12 and the shift 841.92 points, which puts
    // pixel row 0 at the top edge.
    out_.Decimal(72.0 / m.PixelsPerInchX, 6) << " 0 0 ";
    out_.Decimal(-72.0 / m.PixelsPerInchY, 6) << " 0 ";
    out_.Decimal(m.PageHeight * 72.0 / m.PixelsPerInchY, 3) << " cm\n";
    for (const TMetafileOp& op : page.Ops)
        std::visit([this](const auto& o) { DrawOp(o); }, op);
    out_ << "Q\n";
}

void PdfPageContent::DrawOp(const TTextOp& op) {
    if (!op.Font || op.Text.isEmpty())
        return;
    const TFont& font = *op.Font;
    const double size = font.PixelSize();
    if (!(size > 0))
        return;
    TextShaper& shaper = TextShaper::Instance();
    const FontMetrics metrics = shaper.Metrics(font);
    // Most texts come from the pair tables, which give the glyphs without a shaped text.
    const PairGlyphs* pairs = shaper.ShapeFromPairs(font, op.Text);
    const ShapedText* shaped = pairs ? nullptr : &shaper.Shape(font, op.Text);
    if (shaped && shaped->Runs.empty())
        return;
    const double baseline = op.Y + metrics.Ascent;

    SetFillColor(font.Color);
    out_ << TextMatrixStart(size);
    Point(op.X, baseline);
    out_ << " Tm";
    double written = 0; // where the PDF reader's pen is, pixels from the text's start
    double shapedX = 0; // where the shaper put it
    if (pairs) {
        WriteGlyphs(resources_.Font(*pairs->Face), PairRunGlyphs(*pairs, op.Text), size, written,
                    shapedX);
    } else {
        for (const ShapedRun& run : shaped->Runs)
            WriteGlyphs(resources_.Font(*run.Face), ShapedRunGlyphs{run}, size, written, shapedX);
    }
    out_ << " ET\n";

    // The shaped advances added in order are the text's width.
    const double width = shapedX;
    if (font.Style.Underline)
        FillRect(op.X, baseline + metrics.UnderlinePosition, width, metrics.UnderlineThickness);
    if (font.Style.StrikeOut)
        FillRect(op.X, baseline - metrics.StrikeoutPosition, width, metrics.StrikeoutThickness);
}

// Text space is flipped back upright and scaled to the pixel size, so that 1 Tf suffices.
// Texts follow each other in one size, so its numbers are written once.
const std::string& PdfPageContent::TextMatrixStart(double pixelSize) {
    if (pixelSize != matrixSize_ || matrixStart_.empty()) {
        // For size 40 the matrix is 40 0 0 -40 x y; the minus cancels the flip of the page matrix,
        // which would otherwise mirror the glyphs.
        PdfBuffer start;
        start << "BT ";
        start.Decimal(pixelSize, 4) << " 0 0 ";
        start.Decimal(-pixelSize, 4) << ' ';
        matrixStart_ = start.Bytes();
        matrixSize_ = pixelSize;
    }
    return matrixStart_;
}

// One run's glyphs as a TJ array, each glyph's code as the font states it, with a position
// adjustment wherever the glyphs' widths have drifted from the shaped positions.
template <typename Glyphs>
void PdfPageContent::WriteGlyphs(PdfFont& font, const Glyphs& run, double pixelSize,
                                 double& writtenX, double& shapedAt) {
    if (font_ != &font) {
        out_ << " /" << font.ResourceName() << " 1 Tf";
        font_ = &font;
    }
    out_ << " [";
    // The codes are written out as one string between position adjustments.
    const size_t count = run.Count();
    if (glyphCodes_.size() < sizeof(PdfFont::DrawnGlyph::Code) * count)
        glyphCodes_.resize(sizeof(PdfFont::DrawnGlyph::Code) * count);
    char* const codes = glyphCodes_.data();
    size_t pending = 0;
    // Kept in locals, which the bytes written cannot alias.
    std::span<const PdfFont::DrawnGlyph> known = font.DrawnGlyphs();
    double written = writtenX, shapedX = shapedAt;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t glyph = run.Glyph(i);
        PdfFont::DrawnGlyph drawn;
        if (glyph < known.size() && known[glyph].CodeLength > 0) {
            drawn = known[glyph];
        } else {
            const QStringView text = run.Text(i);
            drawn = font.Use(glyph, text.utf16(), size_t(text.size()));
        }
        const double drift = written - shapedX;
        if (std::fabs(drift) > PositionTolerance) {
            if (pending > 0)
                out_.EscapedString({codes, pending});
            pending = 0;
            const double adjustment = std::round(drift * 100000.0 / pixelSize) / 100.0;
            out_.Decimal(adjustment, 2);
            written -= adjustment * pixelSize / 1000.0;
        }
        std::memcpy(codes + pending, drawn.Code, sizeof drawn.Code);
        pending += drawn.CodeLength;
        written += drawn.Width * pixelSize / 1000.0;
        shapedX += run.Advance(i);
    }
    if (pending > 0)
        out_.EscapedString({codes, pending});
    out_ << "] TJ";
    writtenX = written;
    shapedAt = shapedX;
}

void PdfPageContent::DrawOp(const TLineOp& op) {
    if (op.Pen.Style == TPenStyle::psClear || (op.X1 == op.X2 && op.Y1 == op.Y2))
        return;
    SetStroke(op.Pen);
    Point(op.X1, op.Y1);
    out_ << " m ";
    Point(op.X2, op.Y2);
    out_ << " l S\n";
}

void PdfPageContent::DrawOp(const TRoundRectOp& op) {
    const bool stroke = op.Pen.Style != TPenStyle::psClear;
    const bool fill = op.Brush.Style != TBrushStyle::bsClear;
    if (!stroke && !fill)
        return;
    // Corners may come in either order; the radii and the path below need x1 <= x2 and y1 <= y2.
    const double x1 = std::min(op.X1, op.X2), x2 = std::max(op.X1, op.X2);
    const double y1 = std::min(op.Y1, op.Y2), y2 = std::max(op.Y1, op.Y2);
    // A radius is half the ellipse's axis, capped at half the side so that opposite corners cannot
    // overlap: an ellipse width of 30 on a side of 10 gives 5.
    const double rx = std::min(std::abs(op.EllipseWidth) / 2.0, (x2 - x1) / 2);
    const double ry = std::min(std::abs(op.EllipseHeight) / 2.0, (y2 - y1) / 2);
    // Colours and pen have to be set before the path begins, since PDF allows no such operators
    // between building a path and painting it.
    if (stroke)
        SetStroke(op.Pen);
    if (fill)
        SetFillColor(op.Brush.Color);
    RoundRectPath(x1, y1, x2, y2, rx, ry);
    out_ << (stroke && fill ? " B\n" : stroke ? " S\n" : " f\n");
}

void PdfPageContent::RoundRectPath(double x1, double y1, double x2, double y2, double rx,
                                   double ry) {
    if (rx <= 0 || ry <= 0) {
        Point(x1, y1);
        out_ << ' ';
        Point(x2 - x1, y2 - y1);
        out_ << " re";
        return;
    }
    // Distance of a control point from the rectangle's corner. With a radius of 10 it is 4.48,
    // which leaves 5.52 from the end of the straight edge, the Kappa share.
    const double kx = rx * (1 - Kappa), ky = ry * (1 - Kappa);
    auto curve = [this](double ax, double ay, double bx, double by, double cx, double cy) {
        out_ << ' ';
        Point(ax, ay);
        out_ << ' ';
        Point(bx, by);
        out_ << ' ';
        Point(cx, cy);
        out_ << " c";
    };
    auto line = [this](double x, double y) {
        out_ << ' ';
        Point(x, y);
        out_ << " l";
    };
    // Starts after the top left corner and goes along the top, right, bottom and left edges, with
    // a curve after each.
    Point(x1 + rx, y1);
    out_ << " m";
    line(x2 - rx, y1);
    curve(x2 - kx, y1, x2, y1 + ky, x2, y1 + ry);
    line(x2, y2 - ry);
    curve(x2, y2 - ky, x2 - kx, y2, x2 - rx, y2);
    line(x1 + rx, y2);
    curve(x1 + kx, y2, x1, y2 - ky, x1, y2 - ry);
    line(x1, y1 + ry);
    curve(x1, y1 + ky, x1 + kx, y1, x1 + rx, y1);
    out_ << " h";
}

void PdfPageContent::DrawOp(const TFillOp& op) {
    const double x1 = std::min(op.X1, op.X2), y1 = std::min(op.Y1, op.Y2);
    const double width = std::abs(op.X2 - op.X1), height = std::abs(op.Y2 - op.Y1);
    if (width == 0 || height == 0)
        return;
    SetFillColor(op.Color);
    FillRect(x1, y1, width, height);
}

void PdfPageContent::DrawOp(const TImageOp& op) {
    if (!op.Image || op.Image->isNull() || op.X1 == op.X2 || op.Y1 == op.Y2)
        return;
    const QByteArray& name = resources_.Image(*op.Image, op.Encoded);
    // The image's unit square, first row at the top of the rectangle.
    out_ << "q " << (op.X2 - op.X1) << " 0 0 " << (op.Y1 - op.Y2) << ' ' << op.X1 << ' ' << op.Y2
         << " cm /" << name << " Do Q\n";
}

void PdfPageContent::DrawOp(const TBarcodeOp& op) {
    if (!op.Bars)
        return;
    SetFillColor(clBlack);
    for (const QRectF& bar : *op.Bars)
        FillRect(bar.x(), bar.y(), bar.width(), bar.height());
}

void PdfPageContent::FillRect(double x, double y, double width, double height) {
    Point(x, y);
    out_ << ' ';
    Point(width, height);
    out_ << " re f\n";
}

void PdfPageContent::SetFillColor(TColor color) {
    if (fillColor_ == color)
        return;
    fillColor_ = color;
    Color(color);
    out_ << " rg\n";
}

// Callers leave out psClear pens beforehand; no pattern for "nothing" is handled here.
void PdfPageContent::SetStroke(const TPen& pen) {
    if (strokeColor_ != pen.Color) {
        strokeColor_ = pen.Color;
        Color(pen.Color);
        out_ << " RG\n";
    }
    const int width = std::max(pen.Width, 1); // a zero-width pen draws one pixel
    // Kept in a variable because lineWidth_ is updated before the dash test needs the answer.
    const bool widthChanged = lineWidth_ != width;
    if (widthChanged) {
        out_ << width << " w\n";
        lineWidth_ = width;
    }
    // Dash lengths scale with the pen width.
    if (dash_ != pen.Style || (widthChanged && pen.Style != TPenStyle::psSolid)) {
        // A pattern length of 3 with a pen 2 pixels wide is written as 6. A dashed pen thus needs
        // a new array when only its width changes, a solid one does not.
        out_ << '[';
        for (int length : PenDashes(pen.Style))
            out_ << length * width << ' ';
        out_ << "] 0 d\n";
        dash_ = pen.Style;
    }
}

void PdfPageContent::Color(TColor color) {
    // Neighbouring levels are about 0.004 apart, so three decimals keep all 256 distinct.
    out_.Decimal(RedOf(color) / 255.0, 3) << ' ';
    out_.Decimal(GreenOf(color) / 255.0, 3) << ' ';
    out_.Decimal(BlueOf(color) / 255.0, 3);
}

void PdfPageContent::Point(double x, double y) {
    out_.Decimal(x, 2) << ' ';
    out_.Decimal(y, 2);
}

} // namespace zr::pdf
