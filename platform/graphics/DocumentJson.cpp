/*
 * Turns recorded pages into JSON, either whole through Write or in pieces through Framing and
 * PageText. Both ways build the outer object with Document and the pages with Page, which visits
 * the operations with OpJson, so the two texts agree. For the pieces, Framing comes first, and its
 * Frame then goes to PageText with every page, first being true for the first page alone.
 */
#include "DocumentJson.h"

#include "QtColor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace zr {

namespace {

QJsonObject Corners(const char* op, int x1, int y1, int x2, int y2) {
    return {{"op", op}, {"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}};
}

struct OpJson {
    QJsonObject operator()(const TTextOp& op) const {
        QJsonObject font;
        // Without a font the object stays empty, so the "font" key is still written.
        if (op.Font)
            font = {{"name", op.Font->Name},
                    {"size", op.Font->Size},
                    {"bold", op.Font->Style.Bold},
                    {"italic", op.Font->Style.Italic},
                    {"underline", op.Font->Style.Underline},
                    {"strikeout", op.Font->Style.StrikeOut},
                    {"color", op.Font->Color}};
        return {{"op", "text"},      {"x", op.X},       {"y", op.Y},
                {"width", op.Width}, {"text", op.Text}, {"font", font}};
    }
    QJsonObject operator()(const TLineOp& op) const {
        QJsonObject json = Corners("line", op.X1, op.Y1, op.X2, op.Y2);
        json.insert("penWidth", op.Pen.Width);
        InsertPenColor(json, op.Pen);
        return json;
    }
    QJsonObject operator()(const TRoundRectOp& op) const {
        QJsonObject json = Corners("roundrect", op.X1, op.Y1, op.X2, op.Y2);
        json.insert("penWidth", op.Pen.Width);
        InsertPenColor(json, op.Pen);
        return json;
    }
    QJsonObject operator()(const TFillOp& op) const {
        QJsonObject json = Corners("fill", op.X1, op.Y1, op.X2, op.Y2);
        json.insert("color", ToQColor(op.Color).name());
        return json;
    }
    QJsonObject operator()(const TImageOp& op) const {
        return Corners("image", op.X1, op.Y1, op.X2, op.Y2);
    }
    QJsonObject operator()(const TBarcodeOp& op) const {
        QJsonObject json = Corners("barcode", op.X1, op.Y1, op.X2, op.Y2);
        json.insert("type", op.Type);
        json.insert("data", op.Data);
        QJsonArray fills;
        // Rounds to hundredths, which keeps long binary fractions out of the text: 12.3456 becomes
        // 1234.56, then 1235, then 12.35.
        const auto rounded = [](double value) { return std::round(value * 100) / 100; };
        // Without bars "fills" is written as an empty array.
        if (op.Bars)
            for (const QRectF& bar : *op.Bars)
                fills.append(QJsonArray{rounded(bar.x()), rounded(bar.y()), rounded(bar.width()),
                                        rounded(bar.height())});
        json.insert("fills", fills);
        return json;
    }

private:
    // A line's colour where it is not the black of every line before colours.
    static void InsertPenColor(QJsonObject& json, const TPen& pen) {
        if (pen.Color != clBlack)
            json.insert("color", ToQColor(pen.Color).name());
    }
};

} // namespace

QJsonObject DocumentJson::Page(const TMetafile& page) {
    QJsonArray ops;
    for (const TMetafileOp& op : page.Ops)
        ops.append(std::visit(OpJson{}, op));
    return {{"ops", ops}};
}

namespace {

QJsonObject Document(const PrintJob& job, const TDeviceMetrics& m, const QJsonArray& pages) {
    return {{"title", job.Title},
            {"orientation",
             job.Orientation == TPrinterOrientation::poLandscape ? "landscape" : "portrait"},
            {"copies", job.Copies},
            {"ppiX", m.PixelsPerInchX},
            {"ppiY", m.PixelsPerInchY},
            {"pageWidth", m.PageWidth},
            {"pageHeight", m.PageHeight},
            {"pages", pages}};
}

QJsonDocument::JsonFormat Format(bool pretty) {
    return pretty ? QJsonDocument::Indented : QJsonDocument::Compact;
}

} // namespace

QByteArray DocumentJson::Write(const PrintJob& job, const TDeviceMetrics& metrics,
                               const std::vector<TMetafile>& pages, bool pretty) {
    const TDeviceMetrics& m = pages.empty() ? metrics : pages.front().Metrics;
    QJsonArray pageList;
    for (const TMetafile& page : pages)
        pageList.append(Page(page));
    return QJsonDocument(Document(job, m, pageList)).toJson(Format(pretty));
}

DocumentJson::Frame DocumentJson::Framing(const PrintJob& job, const TDeviceMetrics& metrics,
                                          bool pretty) {
    // The document with one marker string for its pages, split at the marker: the text
    // is then that of Write to the byte. The keys are written in order, so the first
    // occurrence is the marker, whatever the title holds.
    static const QString marker = QStringLiteral("[pages]");
    // The marker stands as the one element of the page list, so when pretty it gets the line break
    // and indentation that a first page would get.
    const QByteArray whole =
        QJsonDocument(Document(job, metrics, QJsonArray{marker})).toJson(Format(pretty));
    const QByteArray quoted = '"' + marker.toUtf8() + '"';
    // QJsonObject writes its keys sorted, which puts "pages" before "title"; of the keys ahead of
    // it, none holds free text. The quotes belong to the match, so they end up in neither Opening
    // nor Closing.
    const qsizetype at = whole.indexOf(quoted);
    Frame frame;
    frame.Opening = whole.first(at);
    frame.Closing = whole.sliced(at + quoted.size());
    frame.Pretty = pretty;
    // When pretty, Opening ends with the spaces that stood before the marker: list elements lie
    // two levels deep, at four spaces each, so Indent is eight spaces. Compact text has no line
    // break, so lastIndexOf gives -1 and Indent becomes all of Opening, which PageText then
    // doesn't use.
    frame.Indent = frame.Opening.sliced(frame.Opening.lastIndexOf('\n') + 1);
    return frame;
}

QByteArray DocumentJson::PageText(const TMetafile& page, const Frame& frame, bool first) {
    QByteArray text = QJsonDocument(Page(page)).toJson(Format(frame.Pretty));
    if (!frame.Pretty)
        return first ? text : ',' + text;
    // Each line indented to the depth of the page list.
    text.chop(1);
    // Indented output ends with a line break, dropped above so that no stray indentation follows
    // the page. Line breaks inside strings are escaped in JSON, so only those of the layout are
    // replaced: a line at 4 spaces moves to 12. The first line of the text has no break before it;
    // Opening indents it for the first page, the return below for later ones.
    text.replace("\n", "\n" + frame.Indent);
    return first ? text : ",\n" + frame.Indent + text;
}

} // namespace zr
