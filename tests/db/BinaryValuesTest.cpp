#include "Backends.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QImage>

namespace zr::test {
namespace {

// Pictures of every format Qt reads and writes, one Qt does not write (GIF), and bytes of
// every value, longer than any block a driver reads at once.
QList<QByteArray> SampleValues() {
    QList<QByteArray> values;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    for (const char* format : {"PNG", "JPEG", "BMP"})
        values << EncodedImage(image, format);
    QFile gif(DataPath("pictures/artikel.gif"));
    gif.open(QIODevice::ReadOnly);
    values << gif.readAll();
    QByteArray every;
    for (int i = 0; i < 100000; ++i)
        every += char(i * 7 % 256);
    values << every;
    return values;
}

class BinaryValues : public BackendTest {};

// A binary column reaches the reader as the bytes the database holds, on every backend and
// read either way (the whole result kept, or streamed).
TEST_P(BinaryValues, ReachTheReaderAsTheirBytes) {
    if (IsSkipped())
        return;
    Execute(connection_, IsSqlite() ? "CREATE TABLE zr_pictures (id INTEGER, picture BLOB)"
                                    : "CREATE TEMP TABLE zr_pictures (id integer, picture bytea)");
    const QList<QByteArray> values = SampleValues();
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString hex = QString::fromLatin1(values[i].toHex());
        Execute(connection_,
                QStringLiteral("INSERT INTO zr_pictures VALUES (%1, %2)")
                    .arg(i)
                    .arg(IsSqlite() ? "X'" + hex + "'" : "decode('" + hex + "', 'hex')"));
    }
    Execute(connection_, "INSERT INTO zr_pictures VALUES (99, NULL)");
    for (const bool forward : {false, true}) {
        TADOQuery query;
        query.SetConnection(&connection_);
        query.SQL().Add("SELECT picture FROM zr_pictures ORDER BY id");
        forward ? query.OpenForward() : query.Open();
        for (const QByteArray& value : values) {
            ASSERT_FALSE(query.Eof());
            EXPECT_EQ(query.Fields(0).DataType(), TFieldType::ftBlob);
            EXPECT_EQ(query.Fields(0).AsBytes(), value)
                << value.size() << (forward ? " streamed" : "");
            query.Next();
        }
        EXPECT_TRUE(query.Fields(0).AsBytes().isEmpty());
        EXPECT_TRUE(query.Fields(0).IsNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, BinaryValues, ::testing::ValuesIn(Backends),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zr::test
