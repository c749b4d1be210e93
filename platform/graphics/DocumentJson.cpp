#include "DocumentJson.h"

#include "QtColor.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zr {

namespace {

QJsonObject Corners(const char* op, int x1, int y1, int x2, int y2) {
    return {{"op", op}, {"x1", x1}, {"y1", y1}, {"x2", x2}, {"y2", y2}};
}

struct OpJson {
    QJsonObject operator()(const TTextOp& op) const {
        QJsonObject font;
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
        return json;
    }
    QJsonObject operator()(const TRoundRectOp& op) const {
        QJsonObject json = Corners("roundrect", op.X1, op.Y1, op.X2, op.Y2);
        json.insert("penWidth", op.Pen.Width);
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
};

} // namespace

QJsonObject DocumentJson::Page(const TMetafile& page) {
    QJsonArray ops;
    for (const TMetafileOp& op : page.Ops)
        ops.append(std::visit(OpJson{}, op));
    return {{"ops", ops}};
}

QByteArray DocumentJson::Write(const PrintJob& job, const TDeviceMetrics& metrics,
                               const std::vector<TMetafile>& pages) {
    const TDeviceMetrics& m = pages.empty() ? metrics : pages.front().Metrics;
    QJsonArray pageList;
    for (const TMetafile& page : pages)
        pageList.append(Page(page));
    const QJsonObject document{{"title", job.Title},
                               {"orientation", job.Orientation == TPrinterOrientation::poLandscape
                                                   ? "landscape"
                                                   : "portrait"},
                               {"copies", job.Copies},
                               {"ppiX", m.PixelsPerInchX},
                               {"ppiY", m.PixelsPerInchY},
                               {"pageWidth", m.PageWidth},
                               {"pageHeight", m.PageHeight},
                               {"pages", pageList}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

} // namespace zr
