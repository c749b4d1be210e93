/*
 * Checks the JSON form of a printed document by two routes. The first tests print recorded pages
 * through a FileTarget, read the file back and compare the parsed values, so spacing and key order
 * do not matter there. The last test builds the text from DocumentJson's own pieces and compares
 * it byte for byte with the text written in one go.
 */
#include "platform/graphics/DocumentJson.h"
#include "SamplePages.h"
#include "platform/graphics/FileTarget.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Runs a whole print job in the order a target expects: BeginDoc, the pages, EndDoc. The file is
// read while the target still exists, so EndDoc must have written everything. Unparsable text is
// reported here, and the caller then gets a null document.
QJsonDocument PrintToJson(const QString& path, const PrintJob& job,
                          const std::vector<TMetafile>& pages) {
    const auto target = FileTarget::ForFile(path, PaperSetup{300, QPageSize(QPageSize::A4)});
    target->BeginDoc(job);
    for (const TMetafile& page : pages)
        target->AddPage(page);
    target->EndDoc();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return json;
}

TEST(DocumentJsonTest, DumpsTheRecordingInTheAgreedForm) {
    auto font = std::make_shared<const TFont>(TFont{
        QStringLiteral("Arial"), 12, {.Bold = true, .Underline = true}, RGBColor(0, 0, 160), 300});
    auto image = std::make_shared<const QImage>(2, 2, QImage::Format_RGB32);
    TMetafile page;
    page.Metrics = {300, 300, 3508, 2480};
    // The operations cover what the dump leaves out as well as what it keeps: a line has a colour
    // only when its pen is given one, the rounded rectangle loses its corner sizes and brush, and
    // the image keeps its rectangle but no pixels.
    page.Ops = {
        TTextOp{100, 120, 345, QStringLiteral("Summa: 1,5 Åäö"), font},
        TLineOp{10, 20, 300, 20, TPen{3}},
        TRoundRectOp{10, 40, 200, 80, 10, 10, TPen{2}, TBrush{TBrushStyle::bsClear}},
        TFillOp{11, 41, 199, 60, clSilver},
        TImageOp{5, 6, 725, 366, image, {}},
        TLineOp{10, 30, 300, 30, TPen{1, RGBColor(0xCC, 0, 0)}},
        TBarcodeOp{50, 60, 250, 160, QStringLiteral("qr"), QStringLiteral("1001"),
                   std::make_shared<const std::vector<QRectF>>(
                       std::vector<QRectF>{{100, 60, 7.5, 7.5}, {107.5, 67.125, 7.5, 7.5}})},
    };
    // A page without operations must still appear, with an empty "ops" list.
    TMetafile empty;
    empty.Metrics = page.Metrics;

    QTemporaryDir dir;
    const QJsonDocument json = PrintToJson(
        dir.filePath(QStringLiteral("dump.json")),
        PrintJob{QStringLiteral("FAKTUROR"), TPrinterOrientation::poLandscape, 2}, {page, empty});
    // The font colour is a plain number with blue in the third byte, 160 * 65536 = 10485760, while
    // other colours are "#rrggbb" strings. Barcode fills are x, y, width and height rounded to two
    // decimals, so 67.125 becomes 67.13.
    const QJsonDocument expected = QJsonDocument::fromJson(R"({
        "title": "FAKTUROR", "orientation": "landscape", "copies": 2,
        "ppiX": 300, "ppiY": 300, "pageWidth": 3508, "pageHeight": 2480,
        "pages": [
          {"ops": [
            {"op": "text", "x": 100, "y": 120, "width": 345, "text": "Summa: 1,5 Åäö",
             "font": {"name": "Arial", "size": 12, "bold": true, "italic": false,
                      "underline": true, "strikeout": false, "color": 10485760}},
            {"op": "line", "x1": 10, "y1": 20, "x2": 300, "y2": 20, "penWidth": 3},
            {"op": "roundrect", "x1": 10, "y1": 40, "x2": 200, "y2": 80, "penWidth": 2},
            {"op": "fill", "x1": 11, "y1": 41, "x2": 199, "y2": 60, "color": "#c0c0c0"},
            {"op": "image", "x1": 5, "y1": 6, "x2": 725, "y2": 366},
            {"op": "line", "x1": 10, "y1": 30, "x2": 300, "y2": 30, "penWidth": 1,
             "color": "#cc0000"},
            {"op": "barcode", "x1": 50, "y1": 60, "x2": 250, "y2": 160, "type": "qr",
             "data": "1001", "fills": [[100, 60, 7.5, 7.5], [107.5, 67.13, 7.5, 7.5]]}
          ]},
          {"ops": []}
        ]})");
    // A slip in the literal above would parse to a null document; stopping here tells that apart
    // from a wrong dump.
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(json, expected) << json.toJson().toStdString();
}

// With no page to take the size from, it comes from the paper setup: A4 at 300 pixels per inch is
// 210 / 25.4 * 300 = 2480 by 3508. The job gives only a title, so portrait and one copy are its
// defaults.
TEST(DocumentJsonTest, AnEmptyDocumentCarriesTheTargetsMetrics) {
    QTemporaryDir dir;
    const QJsonDocument json = PrintToJson(dir.filePath(QStringLiteral("empty.json")),
                                           PrintJob{QStringLiteral("Tom")}, {});
    EXPECT_EQ(json[QStringLiteral("orientation")].toString(), QStringLiteral("portrait"));
    EXPECT_EQ(json[QStringLiteral("copies")].toInt(), 1);
    EXPECT_EQ(json[QStringLiteral("pageWidth")].toInt(), 2480);
    EXPECT_EQ(json[QStringLiteral("pageHeight")].toInt(), 3508);
    EXPECT_TRUE(json[QStringLiteral("pages")].toArray().isEmpty());
}

// Written page by page, the text is that of the whole document serialised at once, compact
// and indented, whatever the title holds.
TEST(DocumentJsonTest, PageByPageGivesTheSameText) {
    for (const bool pretty : {false, true})
        for (const int count : {1, 2, 5}) {
            SCOPED_TRACE(::testing::Message() << pretty << " " << count);
            // The title holds quotes, brackets, a comma and a line break, which would mislead code
            // that looked for the place of the pages in the finished text.
            const PrintJob job{QStringLiteral("Lista \"[pages]\" ,\n{")};
            const std::vector<TMetafile> pages = SamplePages(count);
            // The frame needs the metrics of a first page, so the counts start at 1.
            const DocumentJson::Frame frame =
                DocumentJson::Framing(job, pages.front().Metrics, pretty);
            QByteArray streamed = frame.Opening;
            // The last argument marks the first page, since JSON wants a comma between array
            // elements but none before the first.
            for (size_t i = 0; i < pages.size(); ++i)
                streamed += DocumentJson::PageText(pages[i], frame, i == 0);
            streamed += frame.Closing;
            EXPECT_EQ(streamed, DocumentJson::Write(job, {}, pages, pretty));
        }
}

} // namespace
} // namespace zr::test
