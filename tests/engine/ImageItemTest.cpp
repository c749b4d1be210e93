#include "RecordedRun.h"
#include "ReportFixture.h"

#include "platform/Exception.h"
#include "platform/SysUtils.h"
#include "platform/graphics/TPicture.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

namespace zr::test {
namespace {

QByteArray Encoded(const QSize& size, const char* format,
                   QImage::Format pixels = QImage::Format_RGB32) {
    QImage image(size, pixels);
    image.fill(Qt::darkCyan);
    return EncodedImage(image, format);
}

// The header of a BMP file as large as its numbers say, without its pixels.
QByteArray BmpHeader(qint32 width, qint32 height) {
    QByteArray bytes(54, '\0');
    const auto put = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, 54);
    put(10, 54);
    put(14, 40);
    put(18, quint32(width));
    put(22, quint32(height));
    qToLittleEndian(quint16(1), bytes.data() + 26);
    qToLittleEndian(quint16(24), bytes.data() + 28);
    return bytes;
}

class ImageItem : public ReportFixture {
protected:
    // Table p of the pictures, one record each, id counting from 0.
    void InsertPictures(const QList<QByteArray>& pictures) {
        Execute("CREATE TABLE p (id INTEGER, picture BLOB)");
        for (qsizetype i = 0; i < pictures.size(); ++i)
            Execute(QStringLiteral("INSERT INTO p VALUES (%1, %2)")
                        .arg(i)
                        .arg(pictures[i].isNull() ? QStringLiteral("NULL")
                                                  : "X'" + pictures[i].toHex() + "'"));
    }
    // Runs a plain report with one IMAGE line over table p.
    void RunPictures(const QList<QByteArray>& pictures) {
        InsertPictures(pictures);
        RunTemplate("[General]\nSTARTROW=20\nMAXROW=280\nROWHEIGHT=30\n"
                    "[RowData]\nSELECT picture FROM p ORDER BY id\nIMAGE,10,#STARTROW#,40,20\n");
    }
};

TEST_F(ImageItem, PicturesFitTheirBoxCentredAndKeepTheirProportions) {
    QFile gif(DataPath("pictures/artikel.gif")); // 40 by 20
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    RunPictures({Encoded({40, 20}, "PNG"), Encoded({20, 40}, "JPEG"), Encoded({80, 20}, "BMP"),
                 gif.readAll(), QByteArray(), Encoded({40, 20}, "PNG")});
    const std::vector<TImageOp> images = Ops<TImageOp>();
    ASSERT_EQ(images.size(), 5u); // NULL draws nothing
    const auto rect = [](const TImageOp& op) {
        return QRect(QPoint(op.X1, op.Y1), QPoint(op.X2 - 1, op.Y2 - 1));
    };
    // The box of 40 by 20 mm, a row below the one before: the picture as large as it holds it.
    TZRPrinterData& job = Job();
    const int width = job.MmToDeviceX(40), height = job.MmToDeviceY(20);
    const auto fitted = [&](int record, QSize picture) {
        const QSize drawn = picture.scaled(width, height, Qt::KeepAspectRatio);
        return QRect(job.PageX(10) + (width - drawn.width()) / 2,
                     job.PageY(20 + 30 * record) + (height - drawn.height()) / 2, drawn.width(),
                     drawn.height());
    };
    EXPECT_EQ(rect(images[0]), fitted(0, {40, 20}));
    EXPECT_EQ(rect(images[1]), fitted(1, {20, 40}));
    EXPECT_EQ(rect(images[2]), fitted(2, {80, 20}));
    EXPECT_LE(std::abs(rect(images[0]).width() - width), 1);
    EXPECT_EQ(images[3].Image->size(), QSize(40, 20));
    // The same bytes are one picture, its bytes kept for the PDF.
    EXPECT_EQ(images[4].Image.get(), images[0].Image.get());
    EXPECT_EQ(images[4].Encoded, Encoded({40, 20}, "PNG"));
}

TEST_F(ImageItem, BytesThatAreNoPictureOrTooLargeFailNamingTheRecord) {
    const struct {
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"no picture at all", "IMAGE: the value is no picture: "},
        {BmpHeader(8000, 6000), "IMAGE: the picture of 8000 × 6000 pixels is larger than the "
                                "40000000 pixels a picture may have"},
    };
    for (const auto& c : cases) {
        job_.reset();
        Execute("DROP TABLE IF EXISTS p");
        try {
            RunPictures({Encoded({4, 4}, "PNG"), c.bytes});
            ADD_FAILURE() << c.message.toStdString();
        } catch (const EConvertError& error) {
            EXPECT_TRUE(error.Message().startsWith(c.message)) << error.Message().toStdString();
            EXPECT_TRUE(error.Where().endsWith("rad 7: IMAGE,10,#STARTROW#,40,20 (post 2)"))
                << error.Where().toStdString();
        }
    }
}

// A group's totals keep the picture of their last record, as they keep its texts, and sum
// the numbers beside it.
TEST_F(ImageItem, GroupTotalsShowThePictureOfTheirLastRecord) {
    InsertPictures({Encoded({40, 20}, "PNG"), Encoded({20, 40}, "JPEG"), Encoded({8, 8}, "BMP")});
    RunTemplate("[General]\nVERSION=1\nSTARTROW=20\nMAXROW=280\n"
                "[row1]\nSELECT 'r' || id FROM p WHERE id < 2 ORDER BY id\n"
                "TEXT,10,#STARTROW#,8,,0\n"
                "[rowtotal1]\nSELECT id, picture FROM p WHERE id < 2 ORDER BY id\n"
                "TEXT,10,#STARTROW#,8,,0\nIMAGE,30,#STARTROW#,40,20\n");
    const std::vector<TImageOp> images = Ops<TImageOp>();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].Image->size(), QSize(20, 40));
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back().Text, "1");
}

// A plain report that keeps its last row with the totals reads each record before it prints
// the one before: the rows' pictures are the bytes of their own records still.
TEST_F(ImageItem, RowsKeptWithTheTotalsShowTheirPictures) {
    const QList<QByteArray> pictures = {Encoded({40, 20}, "PNG"), Encoded({20, 40}, "JPEG")};
    InsertPictures(pictures);
    RunTemplate("[General]\nSTARTROW=20\nMAXROW=280\nROWHEIGHT=30\nTOTALKEEP=10\n"
                "[RowData]\nSELECT picture FROM p ORDER BY id\nIMAGE,10,#STARTROW#,40,20\n"
                "[totaldata]\nSELECT COUNT(*) FROM p\nTEXT,10,#STARTROW#,8,,0\n");
    const std::vector<TImageOp> images = Ops<TImageOp>();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].Encoded, pictures[0]);
    EXPECT_EQ(images[1].Encoded, pictures[1]);
    EXPECT_EQ(images[1].Image->size(), QSize(20, 40));
}

// Every format from every database: SQLite's BLOB, PostgreSQL's bytea read through libpq and
// through ODBC.
class PicturesFromTheDatabase : public ::testing::TestWithParam<const char*> {};

TEST_P(PicturesFromTheDatabase, EveryFormatDraws) {
    const bool sqlite = *GetParam() == '\0';
    const QString connect = sqlite ? QString() : qEnvironmentVariable(GetParam());
    if (!sqlite && connect.isEmpty())
        GTEST_SKIP() << GetParam() << " is not set: run under tools/services/run-with-services";
    QFile gif(DataPath("pictures/artikel.gif"));
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    const QList<QByteArray> pictures = {Encoded({40, 20}, "PNG"), Encoded({30, 20}, "JPEG"),
                                        Encoded({20, 20}, "BMP"), gif.readAll()};
    RecordedRun run(connect);
    QString statements = sqlite ? "CREATE TABLE pictures (id INTEGER, picture BLOB);"
                                : "CREATE TEMP TABLE pictures (id integer, picture bytea);";
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QString hex = QString::fromLatin1(pictures[i].toHex());
        statements += QStringLiteral("INSERT INTO pictures VALUES (%1, %2);")
                          .arg(i)
                          .arg(sqlite ? "X'" + hex + "'" : "decode('" + hex + "', 'hex')");
    }
    run.Execute(statements);
    run.Run("pictures.ini");
    std::vector<QSize> sizes;
    for (const TMetafileOp& op : run.Job().PreviewPrinter->Pages(0).Ops)
        if (const auto* image = std::get_if<TImageOp>(&op))
            sizes.push_back(image->Image->size());
    EXPECT_EQ(sizes, (std::vector<QSize>{{40, 20}, {30, 20}, {20, 20}, {40, 20}}));
}

INSTANTIATE_TEST_SUITE_P(Databases, PicturesFromTheDatabase,
                         ::testing::Values("", "ZR_PG_CONNECT", "ZR_ODBC_CONNECT"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name.empty()              ? std::string("SQLite")
                                    : name == "ZR_PG_CONNECT" ? std::string("PostgreSQL")
                                                              : std::string("ODBC");
                         });

TEST(Picture, RefusesMoreBytesThanItsLimit) {
    try {
        TPicture picture(QByteArray(TPicture::MaxBytes + 1, 'x'));
        ADD_FAILURE();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "the picture of 33554433 bytes is larger than the 33554432 "
                                   "bytes a picture may have");
    }
}

// Pictures within the pixel limit decode even where Qt's readers would refuse them by default
// (more than 128 MiB decoded: 8-bit colour at 4 bytes a pixel, 16-bit PNG at 8).
TEST(Picture, DecodesPicturesUpToItsPixelLimit) {
    const struct {
        QSize size;
        const char* format;
        QImage::Format pixels;
    } cases[] = {
        {{8000, 5000}, "JPEG", QImage::Format_RGB32},
        {{4200, 4200}, "PNG", QImage::Format_RGBX64},
    };
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(TPicture(Encoded(c.size, c.format, c.pixels)).Image()->size(), c.size);
        } catch (const EConvertError& error) {
            ADD_FAILURE() << c.format << ": " << error.Message().toStdString();
        }
    }
}

} // namespace
} // namespace zr::test
