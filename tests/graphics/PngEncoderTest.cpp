#include "platform/graphics/PngEncoder.h"
#include "platform/Exception.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Antialiased text and a slanted line on white, and a band of every gray from 0 to 255.
QImage GrayPage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawText(QRect(QPoint(2, 2), size), QStringLiteral("Kund 000045 AB  11430.69"));
    painter.drawLine(QPointF(0, size.height() - 1), QPointF(size.width() - 1, size.height() / 2));
    painter.end();
    for (int x = 0; x < std::min(256, size.width()); ++x)
        image.setPixel(x, 0, qRgb(x, x, x));
    return image;
}

// Noise, which does not compress: the stream grows past every guess of its size.
QImage NoisePage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(17);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000);
    return image;
}

QImage Decoded(const QByteArray& png, QImage::Format* format = nullptr) {
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    const QImage image = reader.read();
    if (format)
        *format = image.format();
    return image.convertToFormat(QImage::Format_RGB32);
}

// A picture decodes to the same pixels, in gray exactly when every pixel is a gray; sizes
// from one pixel to pages of many bands of rows.
TEST(PngEncoderTest, DecodesToTheSamePixelsInGrayWhenThePictureIsGray) {
    struct Case {
        const char* name;
        QImage picture;
        bool gray;
    };
    QImage oneColoured = GrayPage(QSize(300, 120));
    oneColoured.setPixel(299, 119, qRgb(200, 200, 201));
    QImage converted = GrayPage(QSize(64, 40)).convertToFormat(QImage::Format_RGB888);
    const Case cases[] = {
        {"gray page", GrayPage(QSize(1240, 900)), true}, {"one pixel", GrayPage(QSize(1, 1)), true},
        {"one column", GrayPage(QSize(1, 3000)), true},  {"one pixel not gray", oneColoured, false},
        {"noise", NoisePage(QSize(2000, 300)), false},   {"another format", converted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage::Format format{};
        const QImage decoded = Decoded(EncodePng(c.picture), &format);
        ASSERT_EQ(decoded.size(), c.picture.size());
        EXPECT_EQ(format == QImage::Format_Grayscale8, c.gray) << format;
        EXPECT_TRUE(decoded == c.picture.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(PngEncoderTest, APictureWithoutPixelsIsRefused) {
    EXPECT_THROW(EncodePng(QImage()), Exception);
}

// The resolution goes into the file, and a strict checker finds nothing wrong with it.
TEST(PngEncoderTest, KeepsTheResolutionInAValidFile) {
    QImage picture = GrayPage(QSize(400, 300));
    picture.setDotsPerMeterX(5906); // 150 dpi
    picture.setDotsPerMeterY(11811);
    const QByteArray png = EncodePng(picture);
    const QImage decoded = QImage::fromData(png, "png");
    EXPECT_EQ(decoded.dotsPerMeterX(), 5906);
    EXPECT_EQ(decoded.dotsPerMeterY(), 11811);

    if (!HaveProgram(QStringLiteral("pngcheck")))
        GTEST_SKIP() << "pngcheck is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();
    int exitCode = -1;
    const QString report = RunProgram(QStringLiteral("pngcheck"), {path}, &exitCode);
    EXPECT_EQ(exitCode, 0) << report.toStdString();
}

} // namespace
} // namespace zr::test
