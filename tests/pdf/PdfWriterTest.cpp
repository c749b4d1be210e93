/*
 * Turns recorded pages into PDF and checks the outcome from outside: qpdf for the structure, the
 * poppler tools for text, fonts and word positions, and the raw bytes for images and
 * repeatability. SampleDocument supplies three mixed pages that several tests share, PageBuilder
 * records smaller ones, and WritePdf makes the file that PdfFileCheck then questions. The last
 * tests drive PdfWriter directly on a QBuffer through AddPage and Finish, with a page it must
 * refuse, a device that takes no data and a page added after Finish.
 */
#include "platform/pdf/PdfWriter.h"
#include "PdfTestDocument.h"
#include "platform/Exception.h"
#include "platform/pdf/TextShaper.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

using ::testing::HasSubstr;

// This is 0.12, so a page of 4960 x 7016 pixels measures 595.2 x 841.92 points, the size pdfinfo
// is expected to report.
constexpr double PointsPerPixel = 72.0 / PageBuilder::Ppi;

bool HaveTools() {
    return HaveProgram("qpdf") && HaveProgram("pdftotext") && HaveProgram("pdfinfo") &&
           HaveProgram("pdffonts");
}

// The factors keep the channels within a byte: x * 6 ends at 39 * 6 = 234 and y * 12 at 19 * 12 =
// 228. With alpha the left column is fully transparent and the right one nearly opaque. Each call
// makes a new image, even for equal pixels.
std::shared_ptr<const QImage> Gradient(bool withAlpha) {
    QImage image(40, 20, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 6, y * 12, 128, withAlpha ? x * 6 : 255));
    return std::make_shared<const QImage>(image);
}

// Three pages with every kind of operation the recording makes.
std::vector<TMetafile> SampleDocument() {
    // One builder makes the three pages: Take hands over the finished page and the next operation
    // starts a new one. The font objects are shared between the pages.
    PageBuilder b;
    std::vector<TMetafile> pages;

    auto arial8 = b.Font("Arial", 8);
    auto arial10 = b.Font("Arial", 10);
    b.Text("Sid: 1", 4252, 236, arial8);
    b.Text("Kund", 472, 709, arial10);
    b.Text("Saldo", 4252, 709, arial10, PageBuilder::Right);
    b.Text("åäö ÅÄÖ ¤ €", 472, 945, arial10);
    b.Text("Fetstil", 472, 1063, b.Font("Times New Roman", 12, {.Bold = true}));
    b.Text("Kursiv", 1500, 1063, b.Font("Courier New", 12, {.Italic = true}, RGBColor(0, 0, 200)));
    b.Text("Understruken", 472, 1181, b.Font("Arial", 10, {.Underline = true}));
    b.Text("Genomstruken", 2000, 1181, b.Font("Arial", 10, {.StrikeOut = true}));
    b.Add(TLineOp{472, 1300, 4252, 1300, {3, clBlack, TPenStyle::psSolid}});
    b.Add(TLineOp{472, 1350, 4252, 1350, {2, RGBColor(200, 0, 0), TPenStyle::psDash}});
    b.Add(TLineOp{472, 1400, 472, 1400, {1}}); // empty: nothing to draw
    b.Add(TRoundRectOp{472, 1500, 2000, 1900, 120, 80, {2}, {TBrushStyle::bsSolid, clSilver}});
    b.Add(TRoundRectOp{2200, 1500, 4252, 1900, 0, 0, {1}, {TBrushStyle::bsClear}});
    b.Add(TFillOp{472, 2000, 4252, 2100, clSilver});
    auto logo = Gradient(false);
    b.Add(TImageOp{472, 2200, 872, 2400, logo, {}});
    b.Add(TImageOp{1000, 2200, 1400, 2400, logo, {}});
    // A separate QImage object with the same content, so recognising images by their address alone
    // would write it a second time.
    b.Add(TImageOp{1000, 2500, 1400, 2700, std::make_shared<const QImage>(*logo), {}}); // a copy
    b.Add(TImageOp{1500, 2200, 1900, 2400, Gradient(true), {}});
    pages.push_back(b.Take());

    b.Text("Sid: 2", 4252, 236, arial8);
    // The last row has index 43: its label is "Kund 000044 AB", its amount 43 * 1234.5 - 5000 =
    // 48083.50, and it sits at y 945 + 43 * 118 = 6019, still on the page. The first test looks
    // for both texts.
    for (int row = 0; row < 44; ++row) {
        b.Text(QStringLiteral("Kund %1 AB").arg(row + 1, 6, 10, QChar('0')), 472, 945 + row * 118,
               arial10);
        b.Text(QString::number(row * 1234.5 - 5000, 'f', 2), 4252, 945 + row * 118, arial10,
               PageBuilder::Right);
    }
    pages.push_back(b.Take());

    b.Text("Sid: 3", 4252, 236, arial8);
    b.Text("Mitten", 2480, 945, arial10, PageBuilder::Center);
    pages.push_back(b.Take());
    return pages;
}

TEST(PdfWriter, WritesAValidSearchableDocument) {
    if (!HaveTools())
        GTEST_SKIP() << "qpdf or poppler-utils missing";
    PdfFileCheck pdf("sample.pdf");
    WritePdf(pdf.Path(), SampleDocument(), QStringLiteral("Kundlista – åäö"));

    // pdfinfo pads its columns with spaces; simplified reduces each run to one, so the expected
    // strings need no padding.
    const QString info = pdf.Info().simplified();
    EXPECT_THAT(info.toStdString(), HasSubstr("Pages: 3"));
    EXPECT_THAT(info.toStdString(), HasSubstr("Page size: 595.2 x 841.92 pts (A4)"));
    EXPECT_THAT(info.toStdString(), HasSubstr("Title: Kundlista – åäö"));

    const QString page1 = pdf.Text(1);
    for (const char* text : {"Sid: 1", "Kund", "Saldo", "åäö ÅÄÖ ¤ €", "Fetstil", "Kursiv",
                             "Understruken", "Genomstruken"})
        EXPECT_TRUE(page1.contains(QString::fromUtf8(text))) << text << " in\n"
                                                             << page1.toStdString();
    const QString page2 = pdf.Text(2);
    EXPECT_TRUE(page2.contains("Kund 000044 AB"));
    EXPECT_TRUE(page2.contains("48083.50"));

    // Every font embedded as a subset with a Unicode map.
    const QStringList fonts = pdf.Fonts().split('\n', Qt::SkipEmptyParts).mid(2);
    // The two heading lines of pdffonts are dropped above. Sizes, underline and strikeout share
    // one embedded font, while bold and italic come from faces of their own.
    EXPECT_EQ(fonts.size(), 3); // Liberation Sans (all sizes and lines), Serif Bold, Mono Italic
    for (const QString& line : fonts) {
        // The three yes columns say embedded, subset and with a Unicode map; without the map the
        // text could not be searched reliably.
        EXPECT_TRUE(line.contains(QRegularExpression("CID TrueType +Identity-H +yes yes yes")))
            << line.toStdString();
        // A subset's name carries a tag of six capitals and a plus sign before the font name.
        EXPECT_TRUE(line.contains(QRegularExpression("^[A-Z]{6}\\+Liberation")))
            << line.toStdString();
    }
}

// Every glyph's code goes into the content as two bytes of a literal string, escaped where a
// byte is a parenthesis, a backslash or a line end; the text reads back the same, written from
// the pair tables or (with a character they leave to HarfBuzz) from a shaped text.
TEST(PdfWriter, EveryGlyphCodeReadsBackAsItsText) {
    if (!HaveTools())
        GTEST_SKIP() << "qpdf or poppler-utils missing";
    QStringList texts;
    // Eight runs of up to sixteen characters cover printable ASCII and much of the accented Latin
    // letters. The first starts at '!' because a leading space would be lost when the text is
    // extracted.
    for (char16_t first : {u'!', u'0', u'@', u'P', u'`', u'p', u'\u00C0', u'\u00E0'}) {
        QString text;
        // The run from 'p' stops before 0x7F, a control character, and so has fifteen characters.
        for (char16_t c = first; c < first + 16 && c != 0x7F; ++c)
            text += QChar(c);
        // Each run is written twice, alone and with a euro sign after it, which sends the same
        // glyph codes through the other way of shaping.
        texts << text << text + QStringLiteral(" \u20AC");
    }
    PageBuilder b;
    auto arial = b.Font("Arial", 10);
    // Sixteen texts 150 pixels, or 18 points, apart: far enough for pdftotext to give each a line
    // of its own. The check below compares whole lines, so two merged texts would fail.
    for (qsizetype i = 0; i < texts.size(); ++i)
        b.Text(texts[i], 472, 500 + int(i) * 150, arial);
    PdfFileCheck pdf("codes.pdf");
    WritePdf(pdf.Path(), {b.Take()}, {});
    const QStringList lines = pdf.Text(1).split('\n', Qt::SkipEmptyParts);
    for (const QString& text : texts)
        EXPECT_TRUE(lines.contains(text)) << text.toStdString() << " in\n"
                                          << lines.join('\n').toStdString();
}

struct Word {
    double xMin, yMin, xMax, yMax;
};

// Maps each word to its box in points, measured from the top left of the page. A word that occurs
// twice keeps its last box, and pdftotext splits at spaces, so callers need distinct texts without
// spaces. Entities such as &amp; are not decoded in the key.
std::map<QString, Word> WordBoxes(const QString& xhtml) {
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::map<QString, Word> boxes;
    for (const auto& m : word.globalMatch(xhtml))
        boxes[m.captured(5)] = {m.captured(1).toDouble(), m.captured(2).toDouble(),
                                m.captured(3).toDouble(), m.captured(4).toDouble()};
    return boxes;
}

TEST(PdfWriter, TextsSitWhereTheyWereRecorded) {
    if (!HaveTools())
        GTEST_SKIP() << "poppler-utils missing";
    // Texts with kerning pairs, so that nominal advances alone would not end where measured.
    PageBuilder b;
    auto font = b.Font("Arial", 10);
    struct Case {
        QString text;
        int x;
        PageBuilder::Align align;
    } cases[] = {
        {"AVATAR", 472, PageBuilder::Left},    {"WAVY", 4252, PageBuilder::Right},
        {"-835.86", 4252, PageBuilder::Right}, {"Tavla", 2480, PageBuilder::Center},
        {"Wolf", 2480, PageBuilder::Right},
    };
    std::vector<TTextOp> recorded;
    int y = 945;
    for (const Case& c : cases) {
        // Stores a copy of the operation, since the page itself is handed over by Take before the
        // positions are compared.
        recorded.push_back(b.Text(c.text, c.x, y, font, c.align));
        y += 118;
    }
    PdfFileCheck pdf("positions.pdf");
    WritePdf(pdf.Path(), {b.Take()}, {});

    const auto boxes = WordBoxes(pdf.BoundingBoxes());
    const double ascent = TextShaper::Instance().Metrics(*font).Ascent;
    for (const TTextOp& op : recorded) {
        ASSERT_TRUE(boxes.count(op.Text)) << op.Text.toStdString();
        const Word& w = boxes.at(op.Text);
        // X is the left edge whatever the alignment was: a right-aligned text given at 4252 is
        // recorded at 4252 less its width. The same comparison therefore serves all the cases.
        const double shapedEnd = op.X + TextShaper::Instance().TextWidth(*font, op.Text);
        // Boxes are converted from points back to recorded pixels, so a tolerance of 1.0 is 0.12
        // points.
        EXPECT_NEAR(w.xMin / PointsPerPixel, op.X, 1.0) << op.Text.toStdString();
        EXPECT_NEAR(w.xMax / PointsPerPixel, shapedEnd, 1.0) << op.Text.toStdString();
        // Compares with the width stored at recording time, where the line above measured the text
        // afresh; this one gets a pixel more room.
        EXPECT_NEAR(w.xMax / PointsPerPixel, op.X + op.Width, 2.0) << op.Text.toStdString();
        EXPECT_NEAR(w.yMin / PointsPerPixel, op.Y, 2.0) << op.Text.toStdString();
        EXPECT_GT(w.yMax / PointsPerPixel, op.Y + ascent) << op.Text.toStdString();
    }
}

// The two files have different paths and are written one after the other, so a creation time, a
// random identifier or an order that depends on thread timing would show as a difference.
TEST(PdfWriter, SameInputGivesTheSameBytes) {
    PdfFileCheck first("first.pdf"), second("second.pdf");
    WritePdf(first.Path(), SampleDocument(), "Samma");
    WritePdf(second.Path(), SampleDocument(), "Samma");
    // Two empty files would also be equal, so one must be shown to have content.
    EXPECT_FALSE(first.Bytes().isEmpty());
    EXPECT_EQ(first.Bytes(), second.Bytes());
}

TEST(PdfWriter, WritesEachImageOnce) {
    PdfFileCheck pdf("images.pdf");
    WritePdf(pdf.Path(), SampleDocument(), {});
    // Four placements give three image objects: the opaque picture, the transparent one and its
    // mask, which is an image object too. Counting in the raw bytes needs the image dictionaries
    // to stand uncompressed in the file.
    const QByteArray bytes = pdf.Bytes();
    // The opaque image once for all its uses and copies, the transparent one with its mask.
    EXPECT_EQ(bytes.count("/Subtype /Image"), 3);
    EXPECT_EQ(bytes.count("/SMask"), 1);
}

// A picture of a binary column is written once by its bytes, however often it was decoded: a
// JPEG as the file it is, any other compressed from its pixels.
TEST(PdfWriter, WritesPicturesByTheirBytesAndJpegAsItIs) {
    const QByteArray jpeg = EncodedImage(*Gradient(false), "JPEG");
    const QByteArray grey =
        EncodedImage(Gradient(false)->convertToFormat(QImage::Format_Grayscale8), "JPEG");
    const QByteArray png = EncodedImage(*Gradient(false), "PNG");
    // Decodes anew on each call, so two uses share no QImage; what they have in common is the
    // encoded bytes passed as the last field of the operation.
    const auto decoded = [](const QByteArray& bytes) {
        return std::make_shared<const QImage>(QImage::fromData(bytes));
    };
    PageBuilder b;
    b.Add(TImageOp{472, 2200, 872, 2400, decoded(jpeg), jpeg});
    b.Add(TImageOp{472, 2500, 872, 2700, decoded(jpeg), jpeg}); // decoded again
    b.Add(TImageOp{1000, 2200, 1400, 2400, decoded(grey), grey});
    b.Add(TImageOp{1500, 2200, 1900, 2400, decoded(png), png});
    b.Add(TImageOp{1500, 2500, 1900, 2700, decoded(png), png});
    PdfFileCheck pdf("pictures.pdf");
    WritePdf(pdf.Path(), {b.Take()}, {});
    const QByteArray bytes = pdf.Bytes();
    // Five placements of three different byte arrays.
    EXPECT_EQ(bytes.count("/Subtype /Image"), 3);
    EXPECT_EQ(bytes.count("/DCTDecode"), 2);
    // Finds the whole JPEG file as one unbroken run, which fails if the pixels were compressed
    // again or the data changed on the way.
    EXPECT_EQ(bytes.count(jpeg), 1);
    EXPECT_EQ(bytes.count(grey), 1);
    // A grey JPEG has one component per pixel, so its colour space has to be DeviceGray; an RGB
    // space would not match the data.
    EXPECT_THAT(bytes.toStdString(), HasSubstr("/ColorSpace /DeviceGray /BitsPerComponent 8 "
                                               "/Filter /DCTDecode"));
}

TEST(PdfWriter, CharactersMissingFromTheFontComeFromAFallbackFont) {
    if (!HaveTools())
        GTEST_SKIP() << "poppler-utils missing";
    PageBuilder b;
    b.Text(QStringLiteral("Snö \u2603 idag"), 472, 945, b.Font("Arial", 10));
    PdfFileCheck pdf("fallback.pdf");
    WritePdf(pdf.Path(), {b.Take()}, {});
    EXPECT_TRUE(pdf.Text().contains(QStringLiteral("Snö \u2603 idag"))) << pdf.Text().toStdString();
    // The plus sign ends the subset tag, so the fallback font is expected as a subset as well.
    // This needs DejaVu Sans installed on the machine.
    EXPECT_THAT(pdf.Fonts().toStdString(), HasSubstr("+DejaVuSans"));
}

TEST(PdfWriter, EmptyDocumentIsValid) {
    PdfFileCheck pdf("empty.pdf");
    // The validity check is inside WritePdf, which has qpdf examine the file; here it remains to
    // see that something was written.
    WritePdf(pdf.Path(), {}, {});
    EXPECT_FALSE(pdf.Bytes().isEmpty());
}

TEST(PdfWriter, RefusesAPageWithoutSize) {
    // Declared before the writer and so destroyed after it, because the writer holds on to the
    // device and writes from a thread of its own.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    pdf::PdfWriter writer(out, {});
    PageBuilder b;
    // A page with a size but no operations is accepted and counts as page 1, which is why the
    // message below speaks of page 2.
    writer.AddPage(b.Take());
    TMetafile page;
    page.Metrics = {600, 0, 4960, 7016};
    try {
        writer.AddPage(page);
        // Reached if AddPage returns normally. The refusal has to come from AddPage itself, not
        // later from Finish.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Page 2"));
    }
}

TEST(PdfWriter, ReportsAFailedWrite) {
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    pdf::PdfWriter writer(readOnly, {});
    PageBuilder b;
    // One small page is not expected to throw here, even though the device takes no data; the
    // failure appears when Finish writes the output.
    writer.AddPage(b.Take());
    EXPECT_THROW(writer.Finish(), Exception);
    EXPECT_THROW(writer.Finish(), Exception); // still not written
}

// Pages are written on the writer's own thread: a write that fails there reaches a later
// AddPage, and the document is not finished.
TEST(PdfWriter, AWriteThatFailsWhilePagesAreAddedReachesTheCaller) {
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    pdf::PdfWriter writer(readOnly, {});
    // The table page, with 89 texts, gives each added page a fair amount of content.
    const TMetafile page = SampleDocument()[1];
    constexpr int Pages = 2000; // far more than the file keeps before it writes
    int added = 0;
    try {
        for (; added < Pages; ++added)
            writer.AddPage(page);
    } catch (const Exception& e) {
        EXPECT_FALSE(e.Message().isEmpty());
    }
    // On an exception the counter stays at the index of the page that failed; 2000 would mean the
    // failure never reached AddPage.
    EXPECT_LT(added, Pages);
    EXPECT_THROW(writer.Finish(), Exception);
}

TEST(PdfWriter, AddingAPageAfterFinishIsAnError) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    pdf::PdfWriter writer(out, {});
    // Finishing without any page is allowed, as in the empty document test, so the exception below
    // comes from the late page.
    writer.Finish();
    PageBuilder b;
    EXPECT_THROW(writer.AddPage(b.Take()), Exception);
}

} // namespace
} // namespace zr::test
