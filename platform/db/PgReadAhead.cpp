#include "PgReadAhead.h"

#include "../Exception.h"
#include "PgRows.h"

#include <algorithm>
#include <libpq-fe.h>

namespace zr {

namespace {

constexpr std::size_t OnTheirWay = 32;
// On their way and taken before their reads.
constexpr std::size_t MostAhead = 64;
// Those expected wait for the next read, which sends them in the order of their places and
// writes them all in one write: reads follow expectations closely, and each write costs the
// client a send and wakes the server. They go at once where the server has no more than these
// left to run.
constexpr std::size_t FewestRunning = 4;

} // namespace

void PgReadAhead::Expect(TReadPlace place, Expected query) {
    expected_.Expect(std::move(place), std::move(query));
}

bool PgReadAhead::Has(const PgBoundQuery& query) const {
    const auto same = [&](const auto& ahead) { return ahead.Query == query; };
    const auto sentSame = [&](const Sent& sent) { return sent.Query.Query == query; };
    return std::any_of(ready_.begin(), ready_.end(), same) ||
           std::any_of(sent_.begin(), sent_.end(), sentSame) ||
           expected_.Find(query) != expected_.End();
}

void PgReadAhead::Start() {
    if (pipeline_ || expected_.Empty() || !PQenterPipelineMode(connection_))
        return;
    pipeline_ = true;
    Send();
}

void PgReadAhead::Send() {
    if (sent_.size() <= FewestRunning)
        SendAndWrite();
}

void PgReadAhead::SendAndWrite() {
    if (!pipeline_)
        return;
    while (sent_.size() < OnTheirWay && sent_.size() + ready_.size() < MostAhead &&
           !expected_.Empty() && SendFirst())
        ++unwritten_;
    Write();
}

void PgReadAhead::Write() {
    if (unwritten_ == 0)
        return;
    unwritten_ = 0;
    // The server writes out the results of those before the flush request as they are made.
    if (!PQsendFlushRequest(connection_) || PQflush(connection_) != 0)
        expected_.Clear(); // read as usual, where the connection's failure shows
}

bool PgReadAhead::SendFirst() {
    const auto first = expected_.First();
    if (!SendPrepared(connection_, first->second.Name, first->second.Query.Values))
        return false;
    auto [place, query] = expected_.Take(first);
    sent_.push_back({std::move(place), std::move(query)});
    return true;
}

std::optional<qsizetype> PgReadAhead::Take(const PgBoundQuery& query,
                                           std::vector<ResultColumn>& columns) {
    const auto kept = std::find_if(ready_.begin(), ready_.end(),
                                   [&](const Ready& ready) { return ready.Query == query; });
    if (kept != ready_.end()) {
        Ready ready = std::move(*kept);
        ready_.erase(kept);
        if (ready.Failure) {
            Drop();
            throw EDatabaseError(*ready.Failure);
        }
        columns = std::move(ready.Columns);
        SendAndWrite();
        return ready.Records;
    }
    if (const auto expected = expected_.Find(query); expected != expected_.End()) {
        // Sent now, after those expected before it, whatever the room.
        const TReadPlace place = expected->first;
        while (pipeline_ && !expected_.Empty() && expected_.First()->first <= place && SendFirst())
            ++unwritten_;
    }
    SendAndWrite(); // nothing waits for a result still in libpq's buffer
    for (;;) {
        if (sent_.empty())
            return std::nullopt; // not sent, or expected again after a failure before it
        if (sent_.front().Query.Query == query)
            break;
        KeepFirstSent();
    }
    sent_.pop_front();
    std::optional<qsizetype> records;
    try {
        records = TakePipelinedRows(connection_, columns);
    } catch (const EDatabaseError&) {
        Drop();
        throw;
    }
    // Not run, a failure before it: its read runs it on its own. (The queries sent after a
    // failure that KeepFirstSent takes are expected again there, so none is at the front.)
    if (!records) {
        Settle();
        return std::nullopt;
    }
    Send();
    if (sent_.empty() && expected_.Empty())
        EndPipeline();
    return records;
}

void PgReadAhead::KeepFirstSent() {
    Sent first = std::move(sent_.front());
    sent_.pop_front();
    Ready ready{first.Query.Query, {}, 0, std::nullopt};
    try {
        const std::optional<qsizetype> records = TakePipelinedRows(connection_, ready.Columns);
        if (!records) {
            Expect(std::move(first.Place), std::move(first.Query));
            return;
        }
        ready.Records = *records;
    } catch (const EDatabaseError& error) {
        ready.Failure = error.Message();
        ready.Columns.clear();
    }
    const bool failed = ready.Failure.has_value();
    ready_.push_back(std::move(ready));
    if (!failed)
        return;
    // The queries after a failure up to the synchronization do not run: each is expected
    // again, to run once the failed transaction has ended.
    while (!sent_.empty())
        KeepFirstSent();
    EndPipeline();
}

void PgReadAhead::Settle() {
    Write();
    while (!sent_.empty())
        KeepFirstSent();
    EndPipeline();
}

void PgReadAhead::Drop() {
    Settle();
    ready_.clear();
    expected_.Clear();
}

void PgReadAhead::ForgetStatement(const QByteArray& name) {
    expected_.EraseIf([&](const Expected& expected) { return expected.Name == name; });
}

void PgReadAhead::Forget(const PgBoundQuery& query) {
    if (const auto at = expected_.Find(query); at != expected_.End())
        expected_.Take(at);
}

void PgReadAhead::EndPipeline() {
    if (!pipeline_)
        return;
    if (PQpipelineSync(connection_)) {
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
}

} // namespace zr
