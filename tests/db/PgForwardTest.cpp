#include "Backends.h"

#include "platform/Exception.h"
#include "platform/db/FieldText.h"
#include "platform/db/PgReader.h"
#include "platform/db/RowStream.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

constexpr int Batch = 3;

// A PostgreSQL statement read forward in batches of three rows, block by block.
class PgForward : public PgServerTest {
protected:
    std::unique_ptr<RowStream> Stream(const char* sql) {
        return PostgresReaderOf(connection_)->ReadForward(QString::fromUtf8(sql), Batch);
    }

    // The first column's texts of the next blocks, at most `blocks` of them.
    static QStringList Take(RowStream& stream, int blocks = 1000) {
        QStringList texts;
        std::vector<ResultColumn> block;
        for (int i = 0; i < blocks && stream.Take(block); ++i)
            for (qsizetype row = 0; row < block[0].Count(); ++row)
                texts << CellText(block[0], row, CurrentFormatSettings());
        return texts;
    }

    QStringList Read(const char* sql) {
        std::vector<ResultColumn> columns;
        const qsizetype records =
            PostgresReaderOf(connection_)->Read(QString::fromUtf8(sql), columns, Batch);
        QStringList texts;
        for (qsizetype row = 0; row < records; ++row)
            texts << CellText(columns[0], row, CurrentFormatSettings());
        return texts;
    }
};

// A batch a block; the records are those Read gives, whatever the count against the batch.
TEST_F(PgForward, GivesTheRecordsReadGives) {
    for (const char* sql : {"SELECT n FROM generate_series(1, 0) n", "SELECT 5",
                            "SELECT n FROM generate_series(1, 3) n",
                            "SELECT n FROM generate_series(1, 7) n ORDER BY n DESC",
                            "SELECT 'rad ' || n FROM generate_series(1, 4) n",
                            // no cursor reads these: one block
                            "SHOW server_version_num", "SELECT 1; SELECT 2"}) {
        SCOPED_TRACE(sql);
        const QStringList expected = Read(sql);
        const auto stream = Stream(sql);
        ASSERT_EQ(stream->Columns().size(), 1u);
        EXPECT_EQ(stream->Columns()[0].Count(), 0);
        EXPECT_EQ(Take(*stream), expected);
    }
}

// A batch that fails on a value comes after the rows before the failing one, those of its own
// batch too (the first batch's included), so that the failure comes at its own record, the
// first one's too; a statement that fails to run fails at once. The reader runs on as usual
// after.
TEST_F(PgForward, AFailedBatchComesAfterTheRowsBeforeIt) {
    const struct {
        const char* sql;
        QStringList given;
    } cases[] = {
        {"SELECT 10 / (n - 8) FROM generate_series(1, 10) n",
         {"-1", "-1", "-2", "-2", "-3", "-5", "-10"}},
        {"SELECT 10 / (n - 2) FROM generate_series(1, 10) n", {"-10"}},
        {"SELECT 10 / (n - 1) FROM generate_series(1, 10) n", {}},
        {"SELECT 1 / 0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto stream = Stream(c.sql);
        QStringList given;
        std::vector<ResultColumn> block;
        try {
            while (stream->Take(block))
                for (qsizetype row = 0; row < block[0].Count(); ++row)
                    given << CellText(block[0], row, CurrentFormatSettings());
            ADD_FAILURE() << "no failure";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().contains(u"division by zero")) << e.Message().toStdString();
        }
        EXPECT_EQ(given, c.given);
        EXPECT_FALSE(stream->Take(block));
        EXPECT_EQ(Read("SELECT 7"), QStringList{"7"});
    }
    EXPECT_THROW(Stream("SELECT n FROM saknas"), EDatabaseError);
    EXPECT_EQ(Read("SELECT 8"), QStringList{"8"});
}

// Anything else run on the reader while a stream reads first reads the stream's rest, which
// the stream then gives; inside a held transaction and outside one. (A text read again comes
// whole, from its prepared statement: each stream here has a text of its own.)
TEST_F(PgForward, AnotherReadHalfwayLeavesTheRestToTheStream) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        PgReader& reader = *PostgresReaderOf(connection_);
        if (held)
            reader.Hold();
        const auto stream = Stream(held ? "SELECT n FROM generate_series(1, 10) n"
                                        : "SELECT m FROM generate_series(1, 10) m");
        EXPECT_EQ(Take(*stream, 1), QStringList({"1", "2", "3"}));
        EXPECT_EQ(Read(held ? "SELECT n FROM generate_series(21, 25) n"
                            : "SELECT m FROM generate_series(21, 25) m"),
                  QStringList({"21", "22", "23", "24", "25"}));
        EXPECT_EQ(Take(*stream), QStringList({"4", "5", "6", "7", "8", "9", "10"}));
        if (held)
            reader.Release();
    }
}

// The end of a report's reads, or the connection closing, halfway through a stream: the rest
// is read first and given.
TEST_F(PgForward, ReleasedOrClosedHalfway) {
    PgReader& reader = *PostgresReaderOf(connection_);
    reader.Hold();
    auto stream = Stream("SELECT n FROM generate_series(1, 8) n");
    EXPECT_EQ(Take(*stream, 1).size(), 3);
    reader.Release();
    EXPECT_EQ(Take(*stream), QStringList({"4", "5", "6", "7", "8"}));

    stream = Stream("SELECT m FROM generate_series(1, 8) m");
    EXPECT_EQ(Take(*stream, 1).size(), 3);
    connection_.Close();
    EXPECT_EQ(Take(*stream), QStringList({"4", "5", "6", "7", "8"}));
}

// A stream dropped halfway ends its cursor and its own transaction: the reader reads on.
TEST_F(PgForward, DroppedHalfway) {
    auto stream = Stream("SELECT n FROM generate_series(1, 100) n");
    EXPECT_EQ(Take(*stream, 1).size(), 3);
    stream.reset();
    EXPECT_EQ(Read("SELECT n FROM generate_series(1, 4) n"), QStringList({"1", "2", "3", "4"}));
    stream = Stream("SELECT m FROM generate_series(1, 4) m");
    EXPECT_EQ(Take(*stream), QStringList({"1", "2", "3", "4"}));
}

} // namespace
} // namespace zr::test
