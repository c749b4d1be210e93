#include "Backends.h"

#include "platform/Exception.h"
#include "platform/db/FieldText.h"
#include "platform/db/PgReader.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace zr::test {
namespace {

// "SELECT n * <value> FROM generate_series(1, 3) n", or another code of the same shape.
TBoundStatement Times(const QString& value, const QString& code = QStringLiteral("n")) {
    return {{QStringLiteral("SELECT %1 * ").arg(code),
             QStringLiteral(" FROM generate_series(1, 3) n ORDER BY n")},
            {value}};
}

// Bound reads on PostgreSQL through libpq that are expected, and so sent ahead of their reads
// on a connection that only reads.
class PgReadAhead : public PgServerTest {
protected:
    void SetUp() override {
        PgServerTest::SetUp();
        if (IsSkipped())
            return;
        query_.SetConnection(&connection_);
    }

    // The texts of the first column of a bound statement, opened as a report's level opens it.
    QStringList Open(const TBoundStatement& bound) {
        OpenBound(query_, bound);
        return ColumnTexts(query_);
    }
    QString OpenText(const QString& text) {
        query_.Close();
        query_.SQL().Clear();
        query_.SQL().Add(text);
        query_.SetBound(std::nullopt);
        query_.Open();
        return query_.Fields(0).AsString();
    }
    // The read fails with the server's message.
    void ExpectDivisionByZero(const TBoundStatement& bound) {
        try {
            Open(bound);
            ADD_FAILURE() << "no division by zero";
        } catch (const EDatabaseError& error) {
            EXPECT_TRUE(error.Message().contains(u"ERROR: division by zero")) << error.what();
        }
    }
    bool Pipelined() const {
        return PQpipelineStatus(PostgresReaderOf(connection_)->Connection()) == PQ_PIPELINE_ON;
    }

    TADOQuery query_;
};

// Each expected read takes its own result, in order, also after a text read between them (a
// page section), which runs once the queries on their way are in.
TEST_F(PgReadAhead, EachReadTakesItsOwnResult) {
    const TReadingScope reading(&connection_);
    ASSERT_TRUE(query_.ReadsAhead());
    query_.Expect({}, 0, {Times("1"), Times("2"), Times("2.5"), Times("-4"), Times("5")});
    EXPECT_TRUE(Pipelined());
    EXPECT_EQ(Open(Times("1")), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Open(Times("2")), QStringList({"2", "4", "6"}));
    EXPECT_EQ(OpenText(QStringLiteral("SELECT 'page'")), u"page");
    EXPECT_FALSE(Pipelined());
    EXPECT_EQ(Open(Times("2.5")), QStringList({"2.5", "5", "7.5"}));
    EXPECT_EQ(Open(Times("-4")), QStringList({"-4", "-8", "-12"}));
    EXPECT_EQ(Open(Times("5")), QStringList({"5", "10", "15"}));
    EXPECT_EQ(PQtransactionStatus(PostgresReaderOf(connection_)->Connection()), PQTRANS_INTRANS);
}

// A read out of turn takes its own result: the results before it stay for their reads, and a
// statement not expected runs on its own between them.
TEST_F(PgReadAhead, AReadOutOfTurnTakesItsOwnResult) {
    query_.Expect({}, 0, {Times("1"), Times("2"), Times("3")});
    EXPECT_EQ(Open(Times("1")), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Open(Times("3")), QStringList({"3", "6", "9"}));
    EXPECT_EQ(Open(Times("7")), QStringList({"7", "14", "21"}));
    EXPECT_FALSE(Pipelined());
    EXPECT_EQ(Open(Times("2")), QStringList({"2", "4", "6"}));
}

// Statements expected below a place are read before those at the places after it, though
// sent after them. A failure of one of those sent before them leaves them to run again once
// its transaction has ended, and comes at its own read.
TEST_F(PgReadAhead, AFailureSentBeforeAnEarlierReadLeavesItToRunAgain) {
    const TReadingScope reading(&connection_);
    const TBoundStatement failing{{QStringLiteral("SELECT 1 / "), QString()}, {"0"}};
    query_.Expect({}, 0, {Times("1"), failing, Times("2")});
    EXPECT_EQ(Open(Times("1")), QStringList({"1", "2", "3"}));
    query_.Expect({0}, 0, {Times("10"), Times("11")});
    EXPECT_TRUE(Pipelined());
    EXPECT_EQ(Open(Times("10")), QStringList({"10", "20", "30"}));
    EXPECT_EQ(Open(Times("11")), QStringList({"11", "22", "33"}));
    ExpectDivisionByZero(failing);
    EXPECT_EQ(Open(Times("2")), QStringList({"2", "4", "6"}));
}

// The statements sent after one that fails do not run (the server aborts them): they are sent
// ahead again once its transaction has ended, before their reads, and give their own results.
TEST_F(PgReadAhead, StatementsAbortedAfterAFailureAreSentAgain) {
    const TReadingScope reading(&connection_);
    const TBoundStatement failing{{QStringLiteral("SELECT 1 / "), QString()}, {"0"}};
    query_.Expect({}, 0, {Times("1"), failing, Times("2"), Times("3")});
    EXPECT_EQ(Open(Times("1")), QStringList({"1", "2", "3"}));
    query_.Expect({0}, 0, {Times("10"), Times("11"), Times("12")});
    // Read before the failure though sent after it: aborted, sent again.
    EXPECT_EQ(Open(Times("10")), QStringList({"10", "20", "30"}));
    EXPECT_TRUE(Pipelined());
    EXPECT_EQ(Open(Times("11")), QStringList({"11", "22", "33"}));
    EXPECT_EQ(Open(Times("12")), QStringList({"12", "24", "36"}));
    ExpectDivisionByZero(failing);
    EXPECT_EQ(Open(Times("2")), QStringList({"2", "4", "6"}));
    EXPECT_EQ(Open(Times("3")), QStringList({"3", "6", "9"}));
}

// Statements expected and not yet sent whose prepared statement is deallocated to make room
// for others (sixteen codes are kept) run as usual at their reads, prepared again.
TEST_F(PgReadAhead, ExpectedStatementsOutlastTheirPreparedStatement) {
    const TReadingScope reading(&connection_);
    std::vector<TBoundStatement> expected;
    for (int i = 1; i <= 100; ++i)
        expected.push_back(Times(QString::number(i)));
    query_.Expect({}, 0, expected);
    for (int code = 1; code <= 16; ++code) {
        const QString other = QStringLiteral("n + %1").arg(code);
        EXPECT_EQ(Open(Times("1", other)).first(), QString::number(1 + code));
    }
    for (int i = 1; i <= 100; ++i)
        ASSERT_EQ(Open(expected[i - 1]), QStringList({QString::number(i), QString::number(2 * i),
                                                      QString::number(3 * i)}));
}

// A failure ahead comes at its own read, with the server's message, and ends the held
// transaction; the reads before it take their results, those after it run as usual.
TEST_F(PgReadAhead, AFailureComesAtItsOwnRead) {
    const auto divide = [](const char* value) {
        return TBoundStatement{{QStringLiteral("SELECT 6 / (n - n + "),
                                QStringLiteral(") FROM generate_series(1, 3) n")},
                               {QString::fromUtf8(value)}};
    };
    PGconn* pg = PostgresReaderOf(connection_)->Connection();
    const TReadingScope reading(&connection_);
    query_.Expect({}, 0, {divide("3"), divide("0"), divide("2")});
    EXPECT_EQ(Open(divide("3")), QStringList({"2", "2", "2"}));
    ExpectDivisionByZero(divide("0"));
    EXPECT_FALSE(Pipelined());
    EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_IDLE);
    EXPECT_EQ(Open(divide("2")), QStringList({"3", "3", "3"}));
}

// A query ahead that fails leaves the statements read before it as they would have run: a
// text read between gives its result, and the failure comes at the query's own read.
TEST_F(PgReadAhead, AFailureAheadWaitsForItsRead) {
    const TReadingScope reading(&connection_);
    const TBoundStatement failing{{QStringLiteral("SELECT 1 / "), QString()}, {"0"}};
    query_.Expect({}, 0, {Times("1"), failing, Times("2")});
    EXPECT_EQ(Open(Times("1")), QStringList({"1", "2", "3"}));
    EXPECT_EQ(OpenText(QStringLiteral("SELECT 'page'")), u"page");
    ExpectDivisionByZero(failing);
    EXPECT_EQ(Open(Times("2")), QStringList({"2", "4", "6"}));
    // Expected again before their reads, the failed ones are dropped.
    query_.Expect({}, 0, {Times("1"), failing});
    query_.Expect({}, 0, {Times("3"), Times("4")});
    EXPECT_EQ(Open(Times("3")), QStringList({"3", "6", "9"}));
    EXPECT_EQ(Open(Times("4")), QStringList({"4", "8", "12"}));
}

// A connection that may write runs no statement before its read.
TEST(PgReadAheadAccess, OnlyAConnectionThatOnlyReadsReadsAhead) {
    const QString connect = qEnvironmentVariable("ZR_PG_CONNECT");
    if (connect.isEmpty())
        GTEST_SKIP() << "ZR_PG_CONNECT is not set: run under tools/services/run-with-services";
    TADOConnection connection;
    connection.SetConnectionString(connect + ";ReadOnly=False");
    TADOQuery query;
    query.SetConnection(&connection);
    EXPECT_FALSE(query.ReadsAhead());
    query.Expect({}, 0, {Times("1"), Times("2")});
    EXPECT_EQ(PQpipelineStatus(PostgresReaderOf(connection)->Connection()), PQ_PIPELINE_OFF);
}

} // namespace
} // namespace zr::test
