#pragma once

#include "BoundStatement.h"
#include "PgBoundQuery.h"
#include "PgStatementCache.h"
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
// columns by the columns' types, as Qt's driver reads them. A query whose text comes again
// among the last sixteen read (a page section on every page), and the bound form of a query,
// run on a statement prepared once for their code (PgStatementCache), in the transaction a
// cursor would have, their rows taken one at a time.
class PgReader {
public:
    explicit PgReader(pg_conn* connection) : connection_(connection), statements_(connection) {}
    ~PgReader() { Release(); }
    PgReader(const PgReader&) = delete;
    PgReader& operator=(const PgReader&) = delete;

    pg_conn* Connection() const { return connection_; }
    // Returns the record count. Raises EDatabaseError with the server's message.
    qsizetype Read(const QString& statement, std::vector<ResultColumn>& columns,
                   int batchRows = PgBatchRows);
    // Runs the bound form of the statement (BoundStatement.h) where it is one query that a
    // cursor could read: prepared once for its code with the types the server gives its
    // values' literals (PostgresLiteralType), then executed with the values bound, its rows
    // taken one at a time as they come; in the held transaction as Read runs a query. Anything
    // else runs as the statement's text through Read. Raises EDatabaseError as Read does.
    qsizetype Read(const QString& statement, const TBoundStatement& bound,
                   std::vector<ResultColumn>& columns);
    // From Hold to Release the queries share one transaction, begun by the first of them.
    void Hold();
    void Release();

private:
    // Ends the held transaction when one is open.
    void EndHeld();
    // Whether the held transaction is open; begins it when reads are held and no transaction
    // is. Raises EDatabaseError when it does not begin.
    bool InHeldTransaction();
    // Rolls the held transaction back after a failure in it.
    void RollBackHeld();
    // Runs the statement prepared for the query's code with its values bound, in the held
    // transaction when reads are held; a failure rolls the held transaction back.
    qsizetype ReadKept(const PgBoundQuery& query, std::vector<ResultColumn>& columns);
    // Whether the text is among the last sixteen read; it is the last one after.
    bool Repeats(const QString& statement);

    static constexpr std::size_t RecentTexts = 16;

    pg_conn* connection_;
    PgStatementCache statements_;
    std::vector<QString> recentTexts_; // the most recent last
    bool held_ = false;
    bool inHeldTransaction_ = false;
};

} // namespace zr
