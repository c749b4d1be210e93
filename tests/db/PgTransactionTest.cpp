#include "Backends.h"

#include "platform/Exception.h"
#include "platform/db/PgReader.h"
#include "platform/db/PgTransaction.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace zr::test {
namespace {

// What the server's status after a step says, from each state.
TEST(PgTransactionState, FollowsTheServer) {
    using enum PgTransactionState;
    using Step = PgTransactionStep;
    const struct {
        PgTransactionState from;
        Step step;
        PGTransactionStatusType server;
        PgTransactionState to;
    } cases[] = {
        {Idle, Step::BeganHeld, PQTRANS_INTRANS, Held},
        {Idle, Step::BeganOwn, PQTRANS_INTRANS, Own},
        {Idle, Step::Ran, PQTRANS_INTRANS, Foreign}, // the user's BEGIN
        {Idle, Step::Ran, PQTRANS_INERROR, Foreign},
        {Held, Step::Ran, PQTRANS_INTRANS, Held},
        {Held, Step::Ran, PQTRANS_INERROR, Failed},
        {Own, Step::Ran, PQTRANS_INERROR, Failed},
        {Held, Step::Ran, PQTRANS_IDLE, Idle}, // the user's COMMIT, or the server ended it
        {Foreign, Step::Ran, PQTRANS_INERROR, Foreign},
        {Failed, Step::Ran, PQTRANS_IDLE, Idle},
        {Own, Step::Ran, PQTRANS_ACTIVE, Own}, // a pipeline under way
        {Idle, Step::Ran, PQTRANS_ACTIVE, Idle},
        {Held, Step::Ran, PQTRANS_UNKNOWN, Idle}, // the connection is gone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.from) << " " << int(c.step) << " " << c.server);
        EXPECT_EQ(NextTransactionState(c.from, c.step, c.server), c.to);
    }
}

int notices = 0;

void CountNotice(void*, const char*) {
    ++notices;
}

// Failures in every kind of read, held and not, leave the server as it was and draw no
// warning from it: nothing ends a transaction that is not open, nor begins one that is.
TEST_F(PgServerTest, FailuresDrawNoWarning) {
    if (IsSkipped())
        return;
    PgReader& reader = *PostgresReaderOf(connection_);
    PGconn* const pg = reader.Connection();
    PQsetNoticeProcessor(pg, CountNotice, nullptr);
    notices = 0;
    const TBoundStatement failingBound{{QStringLiteral("SELECT 1 / "), QString()},
                                       {QStringLiteral("0")}};
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        if (held)
            reader.Hold();
        std::vector<ResultColumn> columns;
        for (const char* sql : {"SELECT 1 +", "SELECT * FROM zr_nosuch", "SELECT 1 / 0",
                                "SELECT n / (n - 3) FROM generate_series(1, 5) n"}) {
            SCOPED_TRACE(sql);
            EXPECT_THROW(reader.Read(QString::fromUtf8(sql), columns), EDatabaseError);
            columns.clear();
            EXPECT_EQ(reader.Read(QStringLiteral("SELECT 2"), columns), 1);
            columns.clear();
        }
        EXPECT_THROW(reader.Read(failingBound.Text(), failingBound, columns), EDatabaseError);
        reader.Release();
        EXPECT_EQ(PQtransactionStatus(pg), PQTRANS_IDLE);
    }
    EXPECT_EQ(notices, 0);
}

} // namespace
} // namespace zr::test
