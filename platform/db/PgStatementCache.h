#pragma once

#include "RecentlyUsed.h"

#include <QByteArray>
#include <optional>
#include <utility>
#include <vector>

struct pg_conn;

namespace zr {

// The statements prepared on a PostgreSQL connection, by their code and the types of their
// parameters (type OIDs): the last sixteen used are kept, so that the child statements of a
// report's levels and its page sections are parsed once; an older one is deallocated. The
// server releases the rest when the connection closes. The server plans each as it plans any
// prepared statement: for its values in the first five executions, then generically where
// that is no dearer, which is most of what preparing saves (the rows are the same; an order
// that the statement leaves open may follow the other plan).
class PgStatementCache {
public:
    explicit PgStatementCache(pg_conn* connection) : connection_(connection) {}
    PgStatementCache(const PgStatementCache&) = delete;
    PgStatementCache& operator=(const PgStatementCache&) = delete;

    // The name of the statement prepared for the code, prepared now unless kept; the name of
    // a statement deallocated to make room goes to deallocated. Raises EDatabaseError with
    // the server's message for a code it does not prepare.
    QByteArray Take(const QByteArray& code, const std::vector<unsigned>& types,
                    std::optional<QByteArray>& deallocated);
    // Whether a statement is kept for the code: Take needs no exchange then.
    bool Holds(const QByteArray& code, const std::vector<unsigned>& types);

private:
    pg_conn* connection_;
    // The statements' names by their code and parameter types.
    TRecentlyUsed<std::pair<QByteArray, std::vector<unsigned>>, QByteArray> kept_;
    int prepared_ = 0;
};

} // namespace zr
