#include "Backends.h"
#include "SqliteMemoryFixture.h"

#include "platform/SysUtils.h"
#include "platform/db/RowStream.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

namespace zr::test {
namespace {

// SQLite types its values, not its columns: a column may hold integers, texts and blobs.
class SqliteValues : public SqliteMemoryFixture {
protected:
    void SetUp() override {
        SqliteMemoryFixture::SetUp();
        Execute(connection_, QStringLiteral("CREATE TABLE m (n INTEGER, free, stamp DATETIME, "
                                            "day DATE, flag BOOLEAN)"));
        Execute(connection_,
                QStringLiteral("INSERT INTO m VALUES (1, NULL, '2024-03-05T14:30:15', "
                               "'2024-03-05', 1), ('abc', 2, '2024-03-31 02:30:00.250', "
                               "'soon', 0), (2.5, 'x', 'later', NULL, NULL), "
                               "(NULL, X'4142', '2024-03-06', '2024-02-30', 7)"));
    }

    // The texts of a column, record by record, and its data type.
    std::pair<QStringList, TFieldType> Column(const char* name) {
        const auto query =
            OpenQuery(connection_, QStringLiteral("SELECT %1 FROM m ORDER BY rowid").arg(name));
        QStringList texts;
        for (; !query->Eof(); query->Next())
            texts << query->Fields(0).AsString();
        return {texts, query->Fields(0).DataType()};
    }
};

TEST_F(SqliteValues, EachValueKeepsItsOwnType) {
    const struct {
        const char* Column;
        QStringList Texts;
        TFieldType Type;
    } cases[] = {
        {"n", {"1", "abc", "2,5", ""}, TFieldType::ftInteger},
        // No declared type: the first value that is not NULL gives it.
        {"free", {"", "2", "x", "AB"}, TFieldType::ftLargeint},
        // Dates are ISO texts; what does not read as one stays text.
        {"stamp",
         {"05.03.2024 14:30:15", "31.03.2024 02:30:00", "later", "06.03.2024"},
         TFieldType::ftDateTime},
        {"day", {"05.03.2024", "soon", "", "2024-02-30"}, TFieldType::ftDate},
        {"flag", {"True", "False", "", "True"}, TFieldType::ftBoolean},
        {"NULL", {"", "", "", ""}, TFieldType::ftString},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Column);
        const auto [texts, type] = Column(c.Column);
        EXPECT_EQ(texts, c.Texts);
        EXPECT_EQ(type, c.Type);
    }
}

// The text of a REAL reads back as the same number, the largest doubles included, whose 15
// digits round past the largest one.
TEST_F(SqliteValues, FloatTextsReadBack) {
    const double largest = std::numeric_limits<double>::max();
    const auto query = OpenQuery(
        connection_, QStringLiteral("SELECT 1.7976931348623157e308, -1.7976931348623157e308, "
                                    "1.7976931348623151e308, 1.79769313486231e308, 0.1"));
    const QStringList texts = {"1,7976931348623157E308", "-1,7976931348623157E308",
                               "1,7976931348623151E308", "1,79769313486231E308", "0,1"};
    const double values[] = {largest, -largest, 1.7976931348623151e308, 1.79769313486231e308, 0.1};
    for (int field = 0; field < query->FieldCount(); ++field) {
        SCOPED_TRACE(field);
        const QString text = query->Fields(field).AsString();
        EXPECT_EQ(text, texts[field]);
        EXPECT_EQ(StrToFloat(text), values[field]);
    }
}

// Large binary values are read ahead by their size, not only by their number, and kept a byte
// a byte.
TEST_F(SqliteValues, LargeBlobsAreReadAheadByTheirSize) {
    const TReadingScope reading(&connection_); // as a report's run
    constexpr int Megabyte = 1 << 20, Records = 200;
    TADOQuery rows;
    rows.SetConnection(&connection_);
    rows.SQL().Add(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM "
                                  "s WHERE n < %1) SELECT zeroblob(%2) FROM s")
                       .arg(Records)
                       .arg(Megabyte));
    rows.OpenForward();
    int record = 0;
    for (; !rows.Eof(); rows.Next(), ++record) {
        ASSERT_EQ(rows.Fields(0).AsBytes().size(), Megabyte);
        EXPECT_LT(rows.ReadAheadBytes() + rows.ResultBytes(),
                  RowStream::MostAheadBytes + 4 * RowStream::BlockBytes)
            << "record " << record;
    }
    EXPECT_EQ(record, Records);
}

// A number value's text read back is the number the field gives without its text; other
// values (a text, a date, a boolean, NULL) give none.
TEST_F(SqliteValues, NumbersReadAsTheirTexts) {
    const auto query = OpenQuery(
        connection_, QStringLiteral("SELECT 0, -7, 9223372036854775807, -9223372036854775808, "
                                    "1234567890123456789, 2.5, -835.86, 0.1 + 0.2, 1e300, 1e-30, "
                                    "0.0, NULL, 'x', '12', flag, day FROM m ORDER BY rowid"));
    for (int field = 0; field < query->FieldCount(); ++field) {
        SCOPED_TRACE(field);
        const std::optional<double> known = query->Fields(field).AsTextNumber();
        double read = -777;
        const bool number = TryStrToFloat(query->Fields(field).AsString(), read);
        if (field < 8 || field == 10) {
            ASSERT_TRUE(known && number);
            EXPECT_EQ(std::bit_cast<uint64_t>(*known), std::bit_cast<uint64_t>(read));
        } else {
            EXPECT_FALSE(known);
        }
    }
}

} // namespace
} // namespace zr::test
