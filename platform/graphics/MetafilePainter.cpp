#include "MetafilePainter.h"

#include "../pdf/FontFace.h"
#include "../pdf/TextShaper.h"
#include "../recording/PenDashes.h"
#include "QtColor.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <type_traits>

namespace zr {

namespace {

// The shaper's font files as Qt fonts, loaded once per face and thread and kept per pixel size
// (a report uses a handful), since a size change clones the font engine.
const QRawFont& RawFont(const FontFace& face, double pixelSize) {
    thread_local std::map<const FontFace*, QRawFont> files;
    thread_local std::map<std::pair<const FontFace*, double>, QRawFont> sized;
    auto [it, added] = sized.try_emplace({&face, pixelSize});
    if (added) {
        // Loading goes through Qt's one font database: one thread at a time.
        static std::mutex loading;
        const std::lock_guard<std::mutex> lock(loading);
        auto file = files.find(&face);
        if (file == files.end())
            file = files.emplace(&face, QRawFont(face.Path(), pixelSize, QFont::PreferNoHinting))
                       .first;
        it->second = file->second;
        it->second.setPixelSize(pixelSize);
    }
    return it->second;
}

// A zero-width pen draws one recorded pixel, as in the PDF; no line is thinner than one pixel
// of the picture (minimumWidth, in recorded pixels), as PDF rasterisers draw hairlines.
QPen ToQPen(const TPen& pen, double minimumWidth) {
    if (pen.Style == TPenStyle::psClear)
        return Qt::NoPen;
    QPen result(ToQColor(pen.Color), std::max<double>(std::max(pen.Width, 1), minimumWidth),
                Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (const std::vector<int> dashes = PenDashes(pen.Style); !dashes.empty())
        result.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
    return result;
}

// The text's glyphs at the baseline (top plus ascent), and its underline and strike-out.
void AddText(const TTextOp& op, std::vector<ShapedPage::Op>& ops) {
    if (!op.Font || op.Text.isEmpty() || !(op.Font->PixelSize() > 0))
        return;
    const TFont& font = *op.Font;
    TextShaper& shaper = TextShaper::Instance();
    const FontMetrics metrics = shaper.Metrics(font);
    const ShapedText& shaped = shaper.Shape(font, op.Text);
    const double baseline = op.Y + metrics.Ascent;
    ShapedPage::Text text{op.Text, font, baseline, {}, {}};
    double x = op.X;
    for (const ShapedRun& run : shaped.Runs) {
        ShapedPage::Glyphs glyphs{run.Face,
                                  font.PixelSize(),
                                  QList<quint32>(run.Glyphs.begin(), run.Glyphs.end()),
                                  {},
                                  QList<double>(run.Advances.begin(), run.Advances.end()),
                                  QList<quint32>(run.Clusters.begin(), run.Clusters.end()),
                                  run.Text.size()};
        glyphs.Positions.reserve(qsizetype(run.Advances.size()));
        for (double advance : run.Advances) {
            glyphs.Positions.append(QPointF(x, baseline));
            x += advance;
        }
        text.Runs.push_back(std::move(glyphs));
    }
    if (font.Style.Underline)
        text.Rules.emplace_back(op.X, baseline + metrics.UnderlinePosition, shaped.Width,
                                metrics.UnderlineThickness);
    if (font.Style.StrikeOut)
        text.Rules.emplace_back(op.X, baseline - metrics.StrikeoutPosition, shaped.Width,
                                metrics.StrikeoutThickness);
    ops.emplace_back(std::move(text));
}

// How far the text's glyphs move so that its baseline lies on the pixel row at or above it, in
// recorded pixels. Qt rasterises glyphs on whole rows, the nearest to the baseline.
double BaselineShift(const QPainter& painter, double baseline) {
    const QTransform& device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m22() == 0)
        return 0;
    const double y = device.m22() * baseline + device.dy();
    // A baseline a rounding error short of a row stays on that row.
    return (std::floor(y + 1e-6) - y) / device.m22();
}

class Replay {
public:
    Replay(QPainter& painter, double minimumPenWidth, MetafilePainter::Baselines baselines)
        : painter_(painter), minimumPenWidth_(minimumPenWidth),
          rowAbove_(baselines == MetafilePainter::Baselines::OnTheRowAbove) {}

    void operator()(const ShapedPage::Text& text) {
        painter_.setPen(ToQColor(text.Font.Color));
        const QPointF shift(0, rowAbove_ ? BaselineShift(painter_, text.Baseline) : 0);
        for (const ShapedPage::Glyphs& run : text.Runs) {
            QGlyphRun glyphs;
            glyphs.setRawFont(RawFont(*run.Face, run.PixelSize));
            glyphs.setGlyphIndexes(run.Indexes);
            glyphs.setPositions(run.Positions);
            painter_.drawGlyphRun(shift, glyphs);
        }
        for (const QRectF& rule : text.Rules)
            painter_.fillRect(rule, ToQColor(text.Font.Color));
    }

    void operator()(const TLineOp& op) {
        if (op.Pen.Style == TPenStyle::psClear || (op.X1 == op.X2 && op.Y1 == op.Y2))
            return;
        painter_.setPen(ToQPen(op.Pen, minimumPenWidth_));
        painter_.drawLine(QPointF(op.X1, op.Y1), QPointF(op.X2, op.Y2));
    }

    void operator()(const TRoundRectOp& op) {
        const bool fill = op.Brush.Style != TBrushStyle::bsClear;
        if (op.Pen.Style == TPenStyle::psClear && !fill)
            return;
        const QRectF rect = QRectF(QPointF(op.X1, op.Y1), QPointF(op.X2, op.Y2)).normalized();
        const double rx = std::min(std::abs(op.EllipseWidth) / 2.0, rect.width() / 2);
        const double ry = std::min(std::abs(op.EllipseHeight) / 2.0, rect.height() / 2);
        painter_.setPen(ToQPen(op.Pen, minimumPenWidth_));
        painter_.setBrush(fill ? QBrush(ToQColor(op.Brush.Color)) : QBrush(Qt::NoBrush));
        painter_.drawRoundedRect(rect, rx, ry, Qt::AbsoluteSize);
    }

    void operator()(const TFillOp& op) {
        painter_.fillRect(QRectF(QPointF(op.X1, op.Y1), QPointF(op.X2, op.Y2)).normalized(),
                          ToQColor(op.Color));
    }

    void operator()(const TImageOp& op) {
        if (!op.Image || op.Image->isNull() || op.X1 == op.X2 || op.Y1 == op.Y2)
            return;
        painter_.drawImage(QRectF(QPointF(op.X1, op.Y1), QPointF(op.X2, op.Y2)), *op.Image);
    }

    void operator()(const TBarcodeOp& op) {
        if (!op.Bars)
            return;
        for (const QRectF& bar : *op.Bars)
            painter_.fillRect(bar, Qt::black);
    }

private:
    QPainter& painter_;
    double minimumPenWidth_;
    bool rowAbove_;
};

} // namespace

ShapedPage MetafilePainter::Shape(const TMetafile& page) {
    ShapedPage shaped{page.Metrics, {}};
    shaped.Ops.reserve(page.Ops.size());
    for (const TMetafileOp& op : page.Ops)
        std::visit(
            [&](const auto& o) {
                if constexpr (std::is_same_v<std::decay_t<decltype(o)>, TTextOp>)
                    AddText(o, shaped.Ops);
                else
                    shaped.Ops.emplace_back(o);
            },
            op);
    return shaped;
}

void MetafilePainter::Paint(QPainter& painter, const TMetafile& page, const QRectF& target) {
    Paint(painter, Shape(page), target);
}

void MetafilePainter::Paint(QPainter& painter, const ShapedPage& page, const QRectF& target,
                            Baselines baselines) {
    const TDeviceMetrics& m = page.Metrics;
    if (m.PageWidth <= 0 || m.PageHeight <= 0 || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / m.PageWidth, target.height() / m.PageHeight);
    // Device pixels per recorded pixel, with any scale the painter had before.
    const QTransform& device = painter.deviceTransform();
    const double pixels = std::min(std::abs(device.m11()), std::abs(device.m22()));
    Replay replay(painter, pixels > 0 ? 1.0 / pixels : 1.0, baselines);
    for (const ShapedPage::Op& op : page.Ops)
        std::visit(replay, op);
    painter.restore();
}

} // namespace zr
