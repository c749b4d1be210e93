#include "PgReadAhead.h"

#include "../Exception.h"
#include "PgResults.h"
#include "PgRows.h"

#include <libpq-fe.h>

namespace zr {

namespace {

constexpr std::size_t OnTheirWay = 16;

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
    while (pipeline_ && sent_.size() < OnTheirWay && !expected_.empty()) {
        const Expected& next = expected_.front();
        // Each with a synchronization of its own, so that its result comes at once.
        if (!SendPrepared(connection_, next.Name, next.Query.Values) ||
            !PQpipelineSync(connection_)) {
            expected_.clear(); // read as usual, where the connection's failure shows
            return;
        }
        sent_.push_back(next.Query);
        expected_.pop_front();
    }
}

qsizetype PgReadAhead::TakeSent(std::vector<ResultColumn>& columns) {
    sent_.pop_front();
    const auto synchronized = [this] { PQclear(PQgetResult(connection_)); };
    try {
        const qsizetype records = TakeRows(connection_, columns);
        synchronized();
        return records;
    } catch (const EDatabaseError&) {
        synchronized();
        throw;
    }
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
    if (sent_.empty())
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
    if (pipeline_)
        PQexitPipelineMode(connection_);
    pipeline_ = false;
}

} // namespace zr
