#pragma once

#include "PgBoundQuery.h"
#include "ResultColumn.h"

#include <QByteArray>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

struct pg_conn;

namespace zr {

// Bound queries sent to the server before their reads, through libpq's pipeline: the server
// runs the next ones while the client prints the last, and none waits for an exchange of its
// own. At most sixteen are on their way at a time, sent eight or more in one write, in the
// order they are expected to be read, with one synchronization after the last;
// each result is taken by its own read only. Nothing else may run on the connection while
// queries are on their way: Settle takes their results out of the pipeline first and keeps
// them for their reads; the queries expected after them wait to be started again.
class PgReadAhead {
public:
    // A query expected to be read, and the name of its prepared statement.
    struct Expected {
        PgBoundQuery Query;
        QByteArray Name;
    };

    explicit PgReadAhead(pg_conn* connection) : connection_(connection) {}
    ~PgReadAhead() { Drop(); }
    PgReadAhead(const PgReadAhead&) = delete;
    PgReadAhead& operator=(const PgReadAhead&) = delete;

    // Sends the first of the queries, expected after any results kept; not while Sending.
    void Start(std::vector<Expected> queries);
    // Whether the next result ahead, or the next query expected, is that of this query.
    bool IsNext(const PgBoundQuery& query) const;
    // Whether queries are on their way (the connection is in pipeline mode).
    bool Sending() const { return pipeline_; }
    bool HasReady() const { return !ready_.empty(); }
    // The queries expected and not sent, no longer expected.
    std::vector<PgBoundQuery> TakeUnsent();
    // Takes the next result into columns and sends the next query; returns its record count.
    // Raises EDatabaseError with the server's message, after which everything ahead is dropped.
    qsizetype Take(std::vector<ResultColumn>& columns);
    // Takes the results on their way out of the pipeline, kept for their reads.
    void Settle();
    // Settles, and forgets every result and query ahead.
    void Drop();

private:
    struct Ready {
        PgBoundQuery Query;
        std::vector<ResultColumn> Columns;
        qsizetype Records = 0;
        std::optional<QString> Failure;
    };
    // Sends expected queries once half of those on their way are read.
    void Send();
    // Takes the first query's results on its way.
    qsizetype TakeSent(std::vector<ResultColumn>& columns);
    // Synchronizes with the server (after the last query sent) and leaves pipeline mode.
    void EndPipeline();

    pg_conn* connection_;
    std::deque<Expected> expected_; // not sent yet
    std::deque<PgBoundQuery> sent_; // on their way, the first to be read first
    std::deque<Ready> ready_;       // taken from the pipeline before their reads
    bool pipeline_ = false;
    bool synchronized_ = false; // the synchronization has been sent
};

} // namespace zr
