/*
 * Reads small results from live PostgreSQL and ODBC servers, mostly in batches of three rows, to
 * check what happens at batch boundaries, after a failure between batches and to the transaction
 * around a read. ServerReaders pairs each server's connection variable with the call that reads
 * it, and ServerBatches runs the same cases over both entries. PgResult adds what only libpq's
 * status shows: whether a read ends, shares or leaves open a transaction. The last test goes
 * through OpenQuery instead, with direct reading on and off.
 */
#include "Backends.h"

#include "platform/Exception.h"
#include "platform/db/FieldText.h"
#include "platform/db/OdbcResult.h"
#include "platform/db/PgReader.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace zr::test {
namespace {

// The cases below are built around this size: "exactly one batch" has 3 rows, "exactly two
// batches" has 6, and the division by zero in row 5 falls in the second batch. With another size
// the expected texts would stay right, but the cases would no longer meet the boundaries they are
// named for.
constexpr int Batch = 3;

// A server read through its client library on the driver's handle, in batches of three rows.
struct ServerReader {
    const char* Name;
    const char* ConnectVariable;
    // Fills the columns and returns the number of records. It is a plain function pointer, so the
    // lambdas below capture nothing and find their reader or handle through the connection.
    qsizetype (*Read)(const TADOConnection& connection, const QString& sql,
                      std::vector<ResultColumn>& columns, int batchRows);
};

// An entry here enrols a server both in the ServerBatches tests and in
// ReadsDirectlyOnlyWhereAllowed.
const ServerReader ServerReaders[] = {
    {"PostgreSQL", "ZR_PG_CONNECT",
     [](const TADOConnection& connection, const QString& sql, std::vector<ResultColumn>& columns,
        int batchRows) { return PostgresReaderOf(connection)->Read(sql, columns, batchRows); }},
    {"ODBC", "ZR_ODBC_CONNECT",
     [](const TADOConnection& connection, const QString& sql, std::vector<ResultColumn>& columns,
        int batchRows) {
         return ReadOdbcResult(OdbcHandleOf(connection), sql, columns, batchRows);
     }},
};

class ServerBatches : public ::testing::TestWithParam<ServerReader> {
protected:
    void SetUp() override {
        const QString connect = qEnvironmentVariable(GetParam().ConnectVariable);
        // GTEST_SKIP returns from SetUp, so no connection is opened, and GoogleTest then leaves
        // out the test body.
        if (connect.isEmpty())
            GTEST_SKIP() << GetParam().ConnectVariable
                         << " is not set: run under tools/services/run-with-services";
        connection_.SetConnectionString(connect);
        connection_.Open();
        // Debian's drivers run on the system's libpq and libodbc, which this program links too.
        ASSERT_TRUE(PostgresReaderOf(connection_) || OdbcHandleOf(connection_));
    }

    // The texts of the first column, a NULL as "-".
    QStringList Read(const QString& sql, int batchRows = Batch) {
        std::vector<ResultColumn> columns;
        const qsizetype records = GetParam().Read(connection_, sql, columns, batchRows);
        // Checked even when no rows arrive: an empty result must still describe its column.
        EXPECT_EQ(columns.size(), 1u);
        QStringList texts;
        for (qsizetype row = 0; row < records; ++row)
            texts << (columns[0].Kind(row) == CellKind::Null
                          ? QStringLiteral("-")
                          : CellText(columns[0], row, CurrentFormatSettings()));
        return texts;
    }

    TADOConnection connection_;
};

TEST_P(ServerBatches, Edges) {
    // In the NULL case, seven rows fall into batches 1-3, 4-6 and 7. Only n = 2 and n = 5 have
    // remainder 2, so each full batch begins and ends with a NULL and the last batch holds nothing
    // else.
    const struct {
        const char* Name;
        const char* Sql;
        const char* Texts;
    } cases[] = {
        {"empty", "SELECT n FROM generate_series(1, 0) n", ""},
        {"one record", "SELECT 5", "5"},
        {"exactly one batch", "SELECT n FROM generate_series(1, 3) n", "1 2 3"},
        {"one more than a batch", "SELECT n FROM generate_series(1, 4) n", "1 2 3 4"},
        {"exactly two batches", "SELECT n FROM generate_series(1, 6) n ORDER BY n DESC",
         "6 5 4 3 2 1"},
        {"NULLs at the ends of batches",
         "SELECT CASE WHEN n % 3 IN (0, 1) THEN NULL ELSE n END FROM generate_series(1, 7) n",
         "- 2 - - 5 - -"},
        {"texts across batches", "SELECT 'rad ' || n || ' å' FROM generate_series(1, 4) n",
         "rad 1 å rad 2 å rad 3 å rad 4 å"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Read(QString::fromUtf8(c.Sql)).join(u' '), QString::fromUtf8(c.Texts));
    }
}

// Blocks of many rows: ODBC's first block is smaller, the next ones take the whole batch.
TEST_P(ServerBatches, LargerBatches) {
    // Batches of 32 split the 70 rows after 32 and 64. The NULLs at 1, 16, 17, 32, 33, 48, 49, 64
    // and 65 therefore lie on both sides of each split, and also around the middle of each full
    // batch.
    QStringList expected;
    for (int n = 1; n <= 70; ++n)
        expected << (n % 16 == 0 || n % 16 == 1 ? QStringLiteral("-") : QString::number(n));
    EXPECT_EQ(Read(QStringLiteral("SELECT CASE WHEN n % 16 IN (0, 1) THEN NULL ELSE n END "
                                  "FROM generate_series(1, 70) n"),
                   32),
              expected);
}

// A column of unbounded size comes value by value, and the columns after it with it.
TEST_P(ServerBatches, ColumnsAfterAnUnboundedText) {
    std::vector<ResultColumn> columns;
    const qsizetype records = GetParam().Read(
        connection_,
        QStringLiteral("SELECT n, repeat('ab', n * 700), n + 0.5::float8, DATE '2024-03-05' + n, "
                       "CAST(n AS numeric(10,2)) FROM generate_series(1, 4) n"),
        columns, Batch);
    // These two stop the test on a mismatch, since the loop below indexes rows and columns by
    // these counts.
    ASSERT_EQ(records, 4);
    ASSERT_EQ(columns.size(), 5u);
    const FormatSettings& fs = CurrentFormatSettings();
    // Row 3 (n = 4) comes alone in the second batch: a text of 5600 characters, 4.5, 9 March and
    // "4.00". A column shifted or lost after the long text would show in the later fields.
    for (qsizetype row = 0; row < records; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(CellText(columns[0], row, fs), QString::number(row + 1));
        EXPECT_EQ(columns[1].Text(row).size(), 1400 * (row + 1));
        EXPECT_EQ(columns[2].Float(row), double(row) + 1.5);
        EXPECT_EQ(columns[3].Date(row), QDate(2024, 3, 6 + int(row)));
        EXPECT_EQ(columns[4].Text(row), QStringLiteral("%1.00").arg(row + 1));
    }
}

// On PostgreSQL the error comes with the second batch; the connection goes on reading.
TEST_P(ServerBatches, AFailureMidStreamReportsTheServersMessage) {
    try {
        // The divisor 5 - n reaches zero at n = 5, so rows 1 to 3 arrive in a good batch before
        // the error.
        Read(QStringLiteral("SELECT 10 / (5 - n) FROM generate_series(1, 8) n"));
        FAIL() << "no error for a division by zero in the fifth row";
    } catch (const EDatabaseError& e) {
        // Only part of the message is compared, which lets a driver put its own text around the
        // server's.
        EXPECT_TRUE(e.Message().contains(u"ERROR: division by zero")) << e.what();
    }
    EXPECT_EQ(Read(QStringLiteral("SELECT 7")), QStringList{u"7"_qs});
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Servers, ServerBatches, ::testing::ValuesIn(ServerReaders),
                         [](const auto& info) { return std::string(info.param.Name); });

// The PostgreSQL server through libpq.
class PgResult : public PgServerTest {
protected:
    QStringList Read(const QString& sql) {
        std::vector<ResultColumn> columns;
        const qsizetype records = PostgresReaderOf(connection_)->Read(sql, columns, Batch);
        QStringList texts;
        for (qsizetype row = 0; row < records; ++row)
            texts << CellText(columns[0], row, CurrentFormatSettings());
        return texts;
    }
};

// The error strikes after the first batch was read, so the reader has to end the transaction it
// began itself. The four-row read then shows that a success spanning two batches also ends at
// idle.
TEST_F(PgResult, AFailedBatchEndsItsOwnTransaction) {
    EXPECT_THROW(Read(QStringLiteral("SELECT 10 / (5 - n) FROM generate_series(1, 8) n")),
                 EDatabaseError);
    EXPECT_EQ(PQtransactionStatus(PostgresReaderOf(connection_)->Connection()), PQTRANS_IDLE);
    EXPECT_EQ(Read(QStringLiteral("SELECT n FROM generate_series(1, 4) n")).size(), 4);
    EXPECT_EQ(PQtransactionStatus(PostgresReaderOf(connection_)->Connection()), PQTRANS_IDLE);
}

// A report run's queries share one transaction, which a failed query or a statement other
// than a query ends; the next query begins another.
TEST_F(PgResult, HeldReadsShareOneTransaction) {
    PGconn* pg = PostgresReaderOf(connection_)->Connection();
    {
        // The block bounds the scope's life: the check after it needs the scope already destroyed.
        const TReadingScope reading(&connection_);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(Read(QStringLiteral("SELECT n FROM generate_series(1, 4) n")).size(), 4);
            EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_INTRANS);
        }
        // The failure must end the shared transaction, since PostgreSQL refuses further queries in
        // a failed one until it ends.
        EXPECT_THROW(Read(QStringLiteral("SELECT 1 / 0")), EDatabaseError);
        EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_IDLE);
        EXPECT_EQ(Read(QStringLiteral("SELECT 8")), QStringList{u"8"_qs});
        EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_INTRANS);
        EXPECT_EQ(Read(QStringLiteral("SHOW standard_conforming_strings")), QStringList{u"on"_qs});
        EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_IDLE);
        // Leaves the scope with a query just read, so the idle status after the block shows that
        // ending the scope closes what is still open.
        EXPECT_EQ(Read(QStringLiteral("SELECT 9")), QStringList{u"9"_qs});
    }
    EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_IDLE);
}

// A statement that no cursor reads comes in one exchange, its first query's result kept as
// Qt's driver keeps it; one inside an open transaction leaves the transaction open.
TEST_F(PgResult, OtherStatementsAndOpenTransactions) {
    EXPECT_EQ(Read(QStringLiteral("SHOW standard_conforming_strings")), QStringList{u"on"_qs});
    EXPECT_EQ(Read(QStringLiteral("SELECT 1; SELECT 2")), QStringList{u"1"_qs});
    EXPECT_EQ(Read(QStringLiteral("WITH n AS (SELECT 4) SELECT * FROM n")), QStringList{u"4"_qs});

    PGconn* pg = PostgresReaderOf(connection_)->Connection();
    // Sent past the reader, as a user's own BEGIN would be. PQexec's result belongs to the caller,
    // hence the PQclear.
    PQclear(PQexec(pg, "BEGIN"));
    EXPECT_EQ(Read(QStringLiteral("SELECT n FROM generate_series(1, 4) n")).size(), 4);
    EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_INTRANS);
    // A second read in the same transaction checks that the first left nothing behind that gets in
    // its way.
    EXPECT_EQ(Read(QStringLiteral("SELECT n FROM generate_series(1, 2) n")).size(), 2);
    PQclear(PQexec(pg, "COMMIT"));
}

// Queries of a connection read directly only where allowed, and alike either way.
TEST(ServerConnection, ReadsDirectlyOnlyWhereAllowed) {
    for (const ServerReader& server : ServerReaders) {
        const QString connect = qEnvironmentVariable(server.ConnectVariable);
        if (connect.isEmpty())
            continue;
        for (const DriverReads reads : BothDriverReads) {
            SCOPED_TRACE(std::string(server.Name) + ::testing::PrintToString(reads));
            // Declared before the connection, so the chosen way of reading is set when it opens
            // and lasts until it is destroyed.
            DriverReadsScope scope(reads);
            TADOConnection connection;
            connection.SetConnectionString(connect);
            connection.Open();
            const bool direct = PostgresReaderOf(connection) || OdbcHandleOf(connection);
            // Direct access must be there exactly when asked for; the query after it must give the
            // same text both ways.
            EXPECT_EQ(direct, reads == DriverReads::Direct);
            EXPECT_EQ(OpenQuery(connection, QStringLiteral("SELECT 7"))->Fields(0).AsString(),
                      u"7");
        }
    }
}

} // namespace
} // namespace zr::test
