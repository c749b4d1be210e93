#include "PgReadAhead.h"

#include "../Exception.h"
#include "PgResults.h"
#include "PgRows.h"

#include <libpq-fe.h>

namespace zr {

namespace {

constexpr std::size_t OnTheirWay = 16;
// More are sent once no more than this many are on their way, in one write.
constexpr std::size_t Refill = OnTheirWay / 2;

} // namespace

void PgReadAhead::Start(std::vector<Expected> queries) {
    if (queries.empty() || pipeline_ || !PQenterPipelineMode(connection_))
        return;
    pipeline_ = true;
    expected_.assign(std::make_move_iterator(queries.begin()),
                     std::make_move_iterator(queries.end()));
    Send();
    if (sent_.empty())
        EndPipeline();
}

bool PgReadAhead::IsNext(const PgBoundQuery& query) const {
    if (!ready_.empty())
        return ready_.front().Query == query;
    if (!sent_.empty())
        return sent_.front() == query;
    return !expected_.empty() && expected_.front().Query == query;
}

std::vector<PgBoundQuery> PgReadAhead::TakeUnsent() {
    std::vector<PgBoundQuery> unsent;
    for (Expected& expected : expected_)
        unsent.push_back(std::move(expected.Query));
    expected_.clear();
    return unsent;
}

void PgReadAhead::Send() {
    if (!pipeline_ || synchronized_ || sent_.size() > Refill || expected_.empty())
        return;
    while (sent_.size() < OnTheirWay && !expected_.empty()) {
        const Expected& next = expected_.front();
        // The server writes out each result as it is made (a flush request after each).
        if (!SendPrepared(connection_, next.Name, next.Query.Values) ||
            !PQsendFlushRequest(connection_))
            break;
        sent_.push_back(next.Query);
        expected_.pop_front();
    }
    // The synchronization goes with the last; the queries go in one write.
    const bool written =
        expected_.empty() ? PQpipelineSync(connection_) == 1 : PQflush(connection_) == 0;
    synchronized_ = expected_.empty();
    if (!written)
        expected_.clear(); // read as usual, where the connection's failure shows
}

qsizetype PgReadAhead::TakeSent(std::vector<ResultColumn>& columns) {
    sent_.pop_front();
    return TakeRows(connection_, columns);
}

qsizetype PgReadAhead::Take(std::vector<ResultColumn>& columns) {
    if (!ready_.empty()) {
        Ready ready = std::move(ready_.front());
        ready_.pop_front();
        if (ready.Failure) {
            Drop();
            throw EDatabaseError(*ready.Failure);
        }
        columns = std::move(ready.Columns);
        return ready.Records;
    }
    qsizetype records = 0;
    try {
        records = TakeSent(columns);
    } catch (const EDatabaseError&) {
        Drop();
        throw;
    }
    Send();
    if (sent_.empty() && expected_.empty())
        EndPipeline();
    return records;
}

void PgReadAhead::Settle() {
    while (!sent_.empty()) {
        Ready ready{sent_.front(), {}, 0, std::nullopt};
        try {
            ready.Records = TakeSent(ready.Columns);
        } catch (const EDatabaseError& error) {
            ready.Failure = error.Message();
            ready.Columns.clear();
        }
        ready_.push_back(std::move(ready));
    }
    EndPipeline();
}

void PgReadAhead::Drop() {
    Settle();
    ready_.clear();
    expected_.clear();
}

void PgReadAhead::EndPipeline() {
    if (!pipeline_)
        return;
    // Queries after a failure up to the synchronization were not run (PGRES_PIPELINE_ABORTED).
    if (synchronized_ || PQpipelineSync(connection_)) {
        for (;;) {
            PGresult* result = PQgetResult(connection_);
            if (!result) {
                if (PQstatus(connection_) != CONNECTION_OK)
                    break;
                continue;
            }
            const bool synchronization = PQresultStatus(result) == PGRES_PIPELINE_SYNC;
            PQclear(result);
            if (synchronization)
                break;
        }
    }
    PQexitPipelineMode(connection_);
    pipeline_ = false;
    synchronized_ = false;
}

} // namespace zr
