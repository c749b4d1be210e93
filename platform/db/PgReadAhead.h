#pragma once

#include "ExpectedReads.h"
#include "PgBoundQuery.h"
#include "ReadPlace.h"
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
// own. The queries expected are sent in the order of their places, those to be read first
// first, up to 32 on their way at a time and 64 ahead with the results taken before their
// reads; those expected meanwhile go out together at the next read (or sooner where the
// server has little left to run), in one write with one flush request after them (the server
// writes their results out as they are made; one request for each would make a write of the
// server's for each). A read takes its query's result wherever it is: the results on their way
// before it are kept for their own reads. Nothing else may run on the connection while queries
// are on their way: Settle takes their results out of the pipeline first and keeps them; the
// queries not sent yet wait for the next start.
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

    // Expects the query to be read at the place, in place of any expected there before.
    void Expect(TReadPlace place, Expected query);
    // Whether the query's result is ahead: taken, on its way or expected.
    bool Has(const PgBoundQuery& query) const;
    // Whether queries are on their way (the connection is in pipeline mode).
    bool Sending() const { return pipeline_; }
    // Enters pipeline mode and sends what is expected, as far as there is room.
    void Start();
    // Sends what is expected while there is room where the server has little left to run;
    // else it goes with the next read. Nothing unless Sending.
    void Send();
    // Takes the query's result into columns (Has must hold), sending it first where it is
    // only expected; returns its record count. None where it cannot be sent (not Sending), and
    // where a query sent before it failed, which ends the pipeline: it runs once the failed
    // transaction has ended, sent ahead again with those expected after it. Raises
    // EDatabaseError with the server's message, after which everything ahead is dropped.
    std::optional<qsizetype> Take(const PgBoundQuery& query, std::vector<ResultColumn>& columns);
    // Takes the results on their way out of the pipeline, kept for their reads, and ends it.
    void Settle();
    // Settles, and forgets every result and query ahead.
    void Drop();
    // Forgets the queries expected that run the named statement (no longer prepared), and the
    // query's own expectation.
    void ForgetStatement(const QByteArray& name);
    void Forget(const PgBoundQuery& query);

private:
    struct Sent {
        TReadPlace Place;
        Expected Query;
    };
    struct Ready {
        PgBoundQuery Query;
        std::vector<ResultColumn> Columns;
        qsizetype Records = 0;
        std::optional<QString> Failure;
    };
    // Sends what is expected while there is room, and writes it; nothing unless Sending.
    void SendAndWrite();
    // Sends the first expected query to libpq's buffer; whether it went.
    bool SendFirst();
    // Writes what libpq holds to the server, with a flush request after it.
    void Write();
    // Takes the first result on its way into the results kept; after a failure, the queries
    // after it on their way are expected again and the pipeline ends.
    void KeepFirstSent();
    // Synchronizes with the server and leaves pipeline mode; nothing may be on its way.
    void EndPipeline();

    pg_conn* connection_;
    TExpectedReads<Expected> expected_; // not sent yet
    std::deque<Sent> sent_;             // on their way, the first sent first
    std::deque<Ready> ready_;           // taken from the pipeline before their reads
    std::size_t unwritten_ = 0;         // sent to libpq's buffer, the last of those on their way
    bool pipeline_ = false;
};

} // namespace zr
