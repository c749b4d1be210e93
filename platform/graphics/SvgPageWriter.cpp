/*
 * Writes a page as SVG text by appending to one byte array. Write puts down the head, shapes the
 * page and sends each operation to PageSvg, whose overloads append the matching element.
 * Coordinates stay in recorded pixels, since the viewBox does the scaling to paper. For text,
 * CharacterPositions first turns glyph positions into one position per UTF-16 unit.
 */
#include "SvgPageWriter.h"

#include "../pdf/FontFace.h"
#include "../pdf/JpegFrame.h"
#include "../recording/PenDashes.h"
#include "MetafilePainter.h"
#include "QtColor.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zr {

namespace {

QByteArray Number(double value) {
    QByteArray text = QByteArray::number(std::round(value * 100) / 100, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray Escaped(const QString& text) {
    return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;")).toUtf8();
}

// The picture as a data URL: a JPEG from the database as it is (as the PDF embeds it), any
// other picture as PNG; empty when it does not encode.
QByteArray DataUrl(const TImageOp& op) {
    if (pdf::EmbeddableJpeg(op.Encoded, op.Image->size()))
        return "data:image/jpeg;base64," + op.Encoded.toBase64();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!op.Image->save(&buffer, "PNG"))
        return {};
    return "data:image/png;base64," + png.toBase64();
}

QByteArray Colour(TColor color) {
    return ToQColor(color).name().toLatin1();
}

// The left edge of every UTF-16 unit of the text: a glyph's position for the first unit of
// its cluster, the units inside a cluster (a ligature) spread over its advance.
std::vector<double> CharacterPositions(const ShapedPage::Text& text) {
    const auto length = size_t(text.Characters.size());
    // Not-a-number marks a unit at which no glyph starts.
    std::vector<double> left(length, std::nan(""));
    std::vector<double> advance(length, 0);
    size_t offset = 0;
    double x = 0;
    for (const ShapedPage::Glyphs& run : text.Runs) {
        for (qsizetype i = 0; i < run.Indexes.size(); ++i) {
            // Clusters count from the start of their run, so the lengths of the earlier runs are
            // added.
            const size_t unit = offset + run.Clusters[i];
            x = run.Positions[i].x();
            // Several glyphs may share a cluster, such as a letter and its accent: the first sets
            // the left edge, and all add to the advance.
            if (unit < length && std::isnan(left[unit]))
                left[unit] = x;
            if (unit < length)
                advance[unit] += run.Advances[i];
            x += run.Advances[i];
        }
        offset += size_t(run.Characters);
    }
    // Each round handles one cluster, from its first unit up to the next unit with a position. A
    // ligature of three units at 10 with advance 12 gives 10, 14 and 18.
    for (size_t unit = 0; unit < length;) {
        size_t end = unit + 1;
        while (end < length && std::isnan(left[end]))
            ++end;
        // Only the first unit of the text can lack a position here, as every later round starts at
        // a unit that has one. Its advance is 0, so the whole group gets x, the end of the last
        // glyph.
        const double start = std::isnan(left[unit]) ? x : left[unit];
        for (size_t k = unit; k < end; ++k)
            left[k] = start + advance[unit] * double(k - unit) / double(end - unit);
        unit = end;
    }
    return left;
}

// The visitor for ShapedPage::Op, with one overload for each kind of operation. It appends to the
// caller's array, which must outlive it.
class PageSvg {
public:
    explicit PageSvg(QByteArray& out) : out_(out) {}

    void operator()(const ShapedPage::Text& text) {
        // The family name below is read from the first run, so there must be one.
        if (text.Runs.empty())
            return;
        const TFont& font = text.Font;
        const std::vector<double> left = CharacterPositions(text);
        QByteArray xs;
        for (qsizetype unit = 0; unit < text.Characters.size(); ++unit) {
            // A letter, an emoji held as a surrogate pair and another letter are four units but
            // get three positions.
            if (text.Characters.at(unit).isLowSurrogate())
                continue; // one position for a character outside the basic plane
            if (!xs.isEmpty())
                xs += ' ';
            xs += Number(left[size_t(unit)]);
        }
        out_ += "<text x=\"" + xs + "\" y=\"" + Number(text.Baseline) + "\" font-family=\"" +
                Escaped(text.Runs.front().Face->FamilyName()) + "\" font-size=\"" +
                Number(font.PixelSize()) + '"';
        if (font.Style.Bold)
            out_ += " font-weight=\"bold\"";
        if (font.Style.Italic)
            out_ += " font-style=\"italic\"";
        // Black is what SVG fills with by default.
        if (font.Color != clBlack)
            out_ += " fill=\"" + Colour(font.Color) + '"';
        out_ += '>' + Escaped(text.Characters) + "</text>\n";
        for (const QRectF& rule : text.Rules)
            Rect(rule.x(), rule.y(), rule.width(), rule.height(), font.Color);
    }

    void operator()(const TLineOp& op) {
        if (op.Pen.Style == TPenStyle::psClear || (op.X1 == op.X2 && op.Y1 == op.Y2))
            return;
        out_ += "<line x1=\"" + Number(op.X1) + "\" y1=\"" + Number(op.Y1) + "\" x2=\"" +
                Number(op.X2) + "\" y2=\"" + Number(op.Y2) + '"' + Stroke(op.Pen) + "/>\n";
    }

    void operator()(const TRoundRectOp& op) {
        const bool fill = op.Brush.Style != TBrushStyle::bsClear;
        if (op.Pen.Style == TPenStyle::psClear && !fill)
            return;
        // The corners may come in either order, and SVG allows no negative size: X1 = 50 and X2 =
        // 20 give x = 20 and width 30.
        const double x = std::min(op.X1, op.X2), y = std::min(op.Y1, op.Y2);
        const double width = std::abs(op.X2 - op.X1), height = std::abs(op.Y2 - op.Y1);
        // The ellipse is recorded by its full width, SVG wants the radius. At most half the side
        // is used: an ellipse 60 wide in a box 40 wide gives 20, not 30.
        const double rx = std::min(std::abs(op.EllipseWidth) / 2.0, width / 2);
        const double ry = std::min(std::abs(op.EllipseHeight) / 2.0, height / 2);
        out_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
                "\" height=\"" + Number(height) + '"';
        if (rx > 0 && ry > 0)
            out_ += " rx=\"" + Number(rx) + "\" ry=\"" + Number(ry) + '"';
        // "none" has to be written, since a shape without a fill attribute is filled black.
        out_ += " fill=\"" + (fill ? Colour(op.Brush.Color) : QByteArray("none")) + '"' +
                Stroke(op.Pen) + "/>\n";
    }

    void operator()(const TFillOp& op) {
        Rect(std::min(op.X1, op.X2), std::min(op.Y1, op.Y2), std::abs(op.X2 - op.X1),
             std::abs(op.Y2 - op.Y1), op.Color);
    }

    void operator()(const TImageOp& op) {
        if (!op.Image || op.Image->isNull() || op.X1 == op.X2 || op.Y1 == op.Y2)
            return;
        const QByteArray data = DataUrl(op);
        if (data.isEmpty())
            return;
        // Without preserveAspectRatio="none" the picture would keep its proportions instead of
        // filling the rectangle.
        out_ += "<image x=\"" + Number(std::min(op.X1, op.X2)) + "\" y=\"" +
                Number(std::min(op.Y1, op.Y2)) + "\" width=\"" + Number(std::abs(op.X2 - op.X1)) +
                "\" height=\"" + Number(std::abs(op.Y2 - op.Y1)) +
                "\" preserveAspectRatio=\"none\" href=\"" + data + "\"/>\n";
    }

    void operator()(const TBarcodeOp& op) {
        if (!op.Bars)
            return;
        for (const QRectF& bar : *op.Bars)
            Rect(bar.x(), bar.y(), bar.width(), bar.height(), clBlack);
    }

private:
    void Rect(double x, double y, double width, double height, TColor color) {
        // Put this way round, the test also drops a size that is not a number.
        if (!(width > 0) || !(height > 0))
            return;
        out_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
                "\" height=\"" + Number(height) + "\" fill=\"" + Colour(color) + "\"/>\n";
    }

    // A zero-width pen draws one pixel, as in the PDF.
    static QByteArray Stroke(const TPen& pen) {
        if (pen.Style == TPenStyle::psClear)
            return {};
        QByteArray stroke = " stroke=\"" + Colour(pen.Color) + "\" stroke-width=\"" +
                            Number(std::max(pen.Width, 1)) + '"';
        const std::vector<int> dashes = PenDashes(pen.Style);
        // A pen without dashes gets no attribute and so a solid line.
        if (!dashes.empty()) {
            stroke += " stroke-dasharray=\"";
            for (size_t i = 0; i < dashes.size(); ++i)
                stroke += (i > 0 ? " " : "") + Number(dashes[i]);
            stroke += '"';
        }
        return stroke;
    }

    QByteArray& out_;
};

} // namespace

QByteArray SvgPageWriter::Write(const TMetafile& page, const QString& title) {
    const TDeviceMetrics& m = page.Metrics;
    // The fallback of 96 also keeps the divisions below from dividing by zero.
    const double ppiX = m.PixelsPerInchX > 0 ? m.PixelsPerInchX : 96;
    const double ppiY = m.PixelsPerInchY > 0 ? m.PixelsPerInchY : 96;
    // The size is in millimetres: 4960 pixels at 600 per inch are 4960 * 25.4 / 600 = 209.97.
    // xml:space keeps repeated blanks, so that the characters still match their list of positions.
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" xml:space=\"preserve\" width=\"" +
                     Number(m.PageWidth * 25.4 / ppiX) + "mm\" height=\"" +
                     Number(m.PageHeight * 25.4 / ppiY) + "mm\" viewBox=\"0 0 " +
                     Number(m.PageWidth) + ' ' + Number(m.PageHeight) + "\">\n";
    if (!title.isEmpty())
        out += "<title>" + Escaped(title) + "</title>\n";
    PageSvg svg(out);
    // SVG paints in document order, so later operations cover earlier ones.
    for (const ShapedPage::Op& op : MetafilePainter::Shape(page).Ops)
        std::visit(svg, op);
    out += "</svg>\n";
    return out;
}

} // namespace zr
