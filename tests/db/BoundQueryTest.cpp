#include "Backends.h"

#include "platform/Exception.h"
#include "platform/db/FieldText.h"
#include "platform/db/PgReader.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace zr::test {
namespace {

// "SELECT n * <value> + <code> FROM ..." bound at its value.
TBoundStatement Bound(const QString& value, int code) {
    return {
        {QStringLiteral("SELECT n * "),
         QStringLiteral(" + %1 FROM (SELECT 1 AS n UNION ALL SELECT 2) t ORDER BY n").arg(code)},
        {value}};
}

class BoundQueryTest : public BackendTest {
protected:
    // The texts of the first column of the statement's bound form, opened on query.
    static QStringList Open(TADOQuery& query, const TBoundStatement& bound,
                            const QString& text = {}) {
        OpenBound(query, bound, text);
        return ColumnTexts(query);
    }

    // The statements prepared on the server's session, or -1 on SQLite. The text differs
    // from count to count, so that no count is prepared itself.
    int PreparedOnTheServer() {
        if (IsSqlite())
            return -1;
        return OpenQuery(connection_,
                         QStringLiteral("SELECT count(*) FROM pg_prepared_statements -- %1")
                             .arg(++counts_))
            ->Fields(0)
            .AsString()
            .toInt();
    }

    bool Binds() const { return !IsSqlite() && GetParam().Reads == DriverReads::Direct; }

    int counts_ = 0;
};

// A code runs prepared with each value bound: one statement for the integers, one for the
// decimals; no more than sixteen codes stay prepared on the server.
TEST_P(BoundQueryTest, ValuesRunOnTheCodeKeptPreparedForThem) {
    connection_.Open();
    TADOQuery query;
    query.SetConnection(&connection_);
    const int before = PreparedOnTheServer();
    EXPECT_EQ(Open(query, Bound(QStringLiteral(" 5"), 0)), QStringList({"5", "10"}));
    EXPECT_EQ(Open(query, Bound(QStringLiteral("-6"), 0)), QStringList({"-6", "-12"}));
    if (!IsSqlite()) {
        EXPECT_EQ(Open(query, Bound(QStringLiteral("1.5"), 0)), QStringList({"1.5", "3"}));
        EXPECT_EQ(PreparedOnTheServer() - before, Binds() ? 2 : 0);
    }
    for (int code = 1; code <= 20; ++code)
        EXPECT_EQ(Open(query, Bound(QStringLiteral("3"), code)),
                  QStringList({QString::number(3 + code), QString::number(6 + code)}));
    if (Binds()) {
        EXPECT_LE(PreparedOnTheServer() - before, 16);
    }
}

// A bound form stands for the text it was made of: another text runs as itself.
TEST_P(BoundQueryTest, AnotherTextRunsAsItself) {
    connection_.Open();
    TADOQuery query;
    query.SetConnection(&connection_);
    EXPECT_EQ(Open(query, Bound(QStringLiteral("5"), 0), QStringLiteral("SELECT 7")),
              QStringList({"7"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, BoundQueryTest, ::testing::ValuesIn(Backends),
                         [](const auto& info) { return std::string(info.param.Name); });

// Bound reads on PostgreSQL through libpq run in a report run's held transaction, which a
// failure ends, as the reads of texts do; a bound form that is no single query runs as text.
class PgBoundReads : public PgServerTest {};

TEST_F(PgBoundReads, ShareTheHeldTransactionAndEndItOnAFailure) {
    PgReader& reader = *PostgresReaderOf(connection_);
    PGconn* pg = reader.Connection();
    const auto read = [&](const TBoundStatement& bound) {
        std::vector<ResultColumn> columns;
        return reader.Read(bound.Text(), bound, columns);
    };
    const TBoundStatement failing{
        {QStringLiteral("SELECT 1 / (n - "), QStringLiteral(") FROM generate_series(1, 3) n")},
        {QStringLiteral("2")}};
    {
        const TReadingScope reading(&connection_);
        EXPECT_EQ(read(Bound(QStringLiteral("5"), 0)), 2);
        EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_INTRANS);
        EXPECT_THROW(read(failing), EDatabaseError);
        EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_IDLE);
        EXPECT_EQ(read(Bound(QStringLiteral("5"), 0)), 2);
        EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_INTRANS);
    }
    EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_IDLE);
    EXPECT_THROW(read(failing), EDatabaseError); // outside a run, in a transaction of its own
    EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_IDLE);

    const TBoundStatement twoQueries{{QStringLiteral("SELECT 1; SELECT "), QString()},
                                     {QStringLiteral("2")}};
    std::vector<ResultColumn> columns;
    EXPECT_EQ(reader.Read(twoQueries.Text(), twoQueries, columns), 1);
    EXPECT_EQ(columns.at(0).Integer(0), 1);
}

// A query read again among the last sixteen (a page section) runs prepared from its second
// read on, and reads as its first read did.
TEST_F(PgBoundReads, AQueryReadAgainIsPreparedOnce) {
    PgReader& reader = *PostgresReaderOf(connection_);
    int counts = 0;
    const auto prepared = [&] {
        std::vector<ResultColumn> columns;
        reader.Read(
            QStringLiteral("SELECT count(*) FROM pg_prepared_statements -- %1").arg(++counts),
            columns);
        return columns.at(0).Integer(0);
    };
    const QString page = QStringLiteral("SELECT 'Kund', n FROM generate_series(1, 3) n");
    const TReadingScope reading(&connection_);
    for (int read = 1; read <= 3; ++read) {
        std::vector<ResultColumn> columns;
        ASSERT_EQ(reader.Read(page, columns), 3);
        EXPECT_EQ(CellText(columns.at(1), 2, CurrentFormatSettings()), u"3");
        EXPECT_EQ(columns.at(0).Name(), u"?column?");
        EXPECT_EQ(prepared(), read == 1 ? 0 : 1);
    }
}

} // namespace
} // namespace zr::test
