#pragma once

#include "BoundStatement.h"
#include "OdbcResult.h"
#include "PgBoundQuery.h"
#include "RecentlyUsed.h"

#include <QByteArray>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

namespace zr {

// Bound statements expected to be read next on a PostgreSQL server through ODBC, run as one
// text of several statements at the first of their reads: psqlODBC has no pipeline, but sends
// such a text in one exchange, where each statement on its own would take one. Each code is
// prepared on the server (PREPARE, the values' places typed as the server types their
// literals, as PgBoundQuery has them) and run with EXECUTE and the values' literals, so that
// the server plans it once, as it does a statement prepared through ODBC, and the results are
// the same. Only bound forms that PgBoundQueryOf takes are read ahead, at most sixteen
// together; each result is taken by its own read. The last sixteen codes stay prepared; the
// server drops the rest when the connection closes.
class OdbcReadAhead {
public:
    explicit OdbcReadAhead(void* connection) : connection_(connection) {}

    // The statements to be read next, in their order, in place of any expected before (results
    // read ahead and not taken are dropped).
    void Expect(const std::vector<TBoundStatement>& statements);
    // The result of the statement into columns, and its record count, where it is the next
    // statement expected. None where it is not (everything ahead is then dropped), and where
    // the statements read together fail: psqlODBC gives none of their results then, and each
    // runs on its own, so that a failure comes at its own statement's read.
    std::optional<qsizetype> Take(const TBoundStatement& statement,
                                  std::vector<ResultColumn>& columns);

private:
    struct Query {
        TBoundStatement Statement;
        PgBoundQuery Bound; // as the server runs it
    };
    using CodeKey = std::pair<QByteArray, std::vector<unsigned>>;

    void ReadAhead();
    void Drop();

    void* connection_;
    std::deque<Query> expected_; // not run yet
    std::deque<std::pair<TBoundStatement, OdbcKeptResult>> ready_;
    TRecentlyUsed<CodeKey, QByteArray> prepared_; // the statements' names by code and types
    std::vector<QByteArray> pushedOut_;           // to be deallocated with the next text
    unsigned long long named_ = 0;
};

} // namespace zr
