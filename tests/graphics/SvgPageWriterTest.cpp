#include "platform/graphics/SvgPageWriter.h"
#include "SamplePages.h"
#include "platform/graphics/TPicture.h"
#include "platform/pdf/TextShaper.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Every character at the shaper's position, kerning included, with the face's family, its
// weight and style and the text escaped.
TEST(SvgPageWriterTest, TextCarriesThePositionOfEveryCharacter) {
    TMetafile page;
    TMetafileCanvas canvas(page, kPaper.Metrics(TPrinterOrientation::poPortrait));
    canvas.Font().Name = QStringLiteral("Times New Roman");
    canvas.Font().Size = 20;
    canvas.Font().Style.Bold = true;
    canvas.Font().Style.Italic = true;
    const QString text = QStringLiteral("AVA <Wa> & Tå");
    canvas.TextOut(30, 40, text);
    canvas.TextOut(30, 80, QString());
    const QString svg = QString::fromUtf8(SvgPageWriter::Write(page, QStringLiteral("T & T")));

    // The pattern fixes the order of the attributes too. Group 1 is the list of x positions, group
    // 2 the family and group 3 the text, still escaped.
    const QRegularExpressionMatch match =
        QRegularExpression("<text x=\"([^\"]+)\" y=\"[^\"]+\" font-family=\"([^\"]+)\" "
                           "font-size=\"[^\"]+\" font-weight=\"bold\" font-style=\"italic\">"
                           "([^<]*)</text>")
            .match(svg);
    ASSERT_TRUE(match.hasMatch()) << svg.toStdString();
    EXPECT_EQ(match.captured(2), "Liberation Serif");
    EXPECT_EQ(match.captured(3), "AVA &lt;Wa&gt; &amp; Tå");
    EXPECT_TRUE(svg.contains(u"<title>T &amp; T</title>"));
    EXPECT_EQ(svg.count(u"<text"), 1); // the empty text is left out

    const QStringList xs = match.captured(1).split(u' ');
    ASSERT_EQ(xs.size(), text.size());
    const TFont& font = *std::get<TTextOp>(page.Ops.front()).Font;
    const ShapedText& shaped = TextShaper::Instance().Shape(font, text);
    // With a single run, the advances of the first run cover the whole text, and the loop below
    // can compare them with the list of positions one by one.
    ASSERT_EQ(shaped.Runs.size(), 1u);
    double x = 30;
    for (size_t i = 0; i < shaped.Runs.front().Advances.size(); ++i) {
        // x starts at the 30 given to TextOut and grows by one advance a step. The tolerance
        // covers a position rounded to two decimals, which is off by at most 0.005.
        EXPECT_NEAR(xs[qsizetype(i)].toDouble(), x, 0.006) << i;
        x += shaped.Runs.front().Advances[i];
    }
}

// A JPEG from the database goes into the SVG as it is, as into the PDF, not as a PNG many
// times its size; other pictures as PNG.
TEST(SvgPageWriterTest, AJpegPictureIsEmbeddedAsItIs) {
    const auto encoded = [](const char* format) {
        QImage image(64, 32, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return EncodedImage(image, format);
    };
    const QByteArray jpeg = encoded("JPEG"), bmp = encoded("BMP");
    TMetafile page;
    TMetafileCanvas canvas(page, kPaper.Metrics(TPrinterOrientation::poPortrait));
    canvas.StretchDraw(QRect(10, 10, 64, 32), TPicture(jpeg));
    canvas.StretchDraw(QRect(10, 50, 64, 32), TPicture(bmp));
    const QByteArray svg = SvgPageWriter::Write(page, QString());
    EXPECT_TRUE(svg.contains("href=\"data:image/jpeg;base64," + jpeg.toBase64() + '"'));
    EXPECT_EQ(svg.count("data:image/png;base64,"), 1);
}

} // namespace
} // namespace zr::test
