#pragma once

#include <libpq-fe.h>

namespace zr {

// Where a libpq connection stands with its transaction, as the reader sees it.
enum class PgTransactionState {
    Idle,    // none open
    Own,     // begun for one query, committed after it
    Held,    // begun for the queries of a report run, open until the run releases it
    Foreign, // opened by a statement of the user's: left as it is
    Failed,  // ours, ended by a failure: rolled back before anything else runs
};

// What has just been done on the connection.
enum class PgTransactionStep {
    Ran,       // any statement, COMMIT and ROLLBACK too
    BeganOwn,  // BEGIN for one query
    BeganHeld, // BEGIN for the queries of a run
};

// The one transition: the state after a step, from the server's status once it is done. A
// status of a command still running (in a pipeline) tells nothing and keeps the state.
PgTransactionState NextTransactionState(PgTransactionState state, PgTransactionStep step,
                                        PGTransactionStatusType server);

// The transaction of a libpq connection: begun alone (BEGIN in a text of its own, so that a
// statement failing to parse cannot leave it unrun), ended only when it is ours and open, so
// that nothing sent draws a warning from the server.
class PgTransaction {
public:
    explicit PgTransaction(PGconn* connection) : connection_(connection) {}

    PgTransactionState State() const { return state_; }
    // Counts the transactions begun: one of ours is the same while this is.
    unsigned Begun() const { return begun_; }
    // While held, a query that runs in a transaction runs in the held one.
    void Hold() { holds_ = true; }
    // Ends ours and holds no more.
    void Release();
    // Before a query: a failed transaction of ours rolled back, then, where none is open, the
    // held one begun while held, else one of its own where the query asks for it (a cursor's).
    // Returns the state the query runs in. Raises EDatabaseError where BEGIN fails.
    PgTransactionState Begin(bool own);
    // After a query, also one that failed: the state taken from the server, a failed
    // transaction of ours rolled back and one of the query's own committed.
    void EndQuery();
    // As EndQuery, leaving one of the query's own open.
    void Recover();
    // Before a statement that runs outside our transactions: ours ended.
    void End();

private:
    void Run(const char* command);
    void Take(PgTransactionStep step);

    PGconn* connection_;
    PgTransactionState state_ = PgTransactionState::Idle;
    bool holds_ = false;
    unsigned begun_ = 0;
};

} // namespace zr
