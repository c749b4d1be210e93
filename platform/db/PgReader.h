#pragma once

#include "ResultColumn.h"

#include <QString>
#include <vector>

struct pg_conn;

namespace zr {

// The rows a PostgreSQL cursor hands over in one round trip.
inline constexpr int PgBatchRows = 10000;

// Runs statements through libpq on a connection and keeps each whole result in columns. A
// query that a cursor can read (PgCursorTextLength) is read in batches of batchRows rows,
// inside a transaction of its own when none is open: while held (a report run) one
// transaction serves all its queries, one exchange each; else each query begins and commits
// its own. Any other statement runs in one exchange, outside a held transaction (its first
// query's result, as Qt's driver reads it). Values go from the protocol's texts into the
// columns by the columns' types, as Qt's driver reads them.
class PgReader {
public:
    explicit PgReader(pg_conn* connection) : connection_(connection) {}
    ~PgReader() { Release(); }
    PgReader(const PgReader&) = delete;
    PgReader& operator=(const PgReader&) = delete;

    pg_conn* Connection() const { return connection_; }
    // Returns the record count. Raises EDatabaseError with the server's message.
    qsizetype Read(const QString& statement, std::vector<ResultColumn>& columns,
                   int batchRows = PgBatchRows);
    // From Hold to Release the queries share one transaction, begun by the first of them.
    void Hold();
    void Release();

private:
    // Ends the held transaction when one is open.
    void EndHeld();

    pg_conn* connection_;
    bool held_ = false;
    bool inHeldTransaction_ = false;
};

} // namespace zr
