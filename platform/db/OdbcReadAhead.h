#pragma once

#include "BoundStatement.h"
#include "ExpectedReads.h"
#include "OdbcResult.h"
#include "PgBoundQuery.h"
#include "RecentlyUsed.h"

#include <QByteArray>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

namespace zr {

// Bound statements expected to be read on a PostgreSQL server through ODBC, run as one text of
// several statements at the first of their reads: psqlODBC has no pipeline, but sends such a
// text in one exchange, where each statement on its own would take one. The text holds the
// statement read and those expected after it in the order of their places. Each code is
// prepared on the server (PREPARE, the values' places typed as the server types their
// literals, as PgBoundQuery has them) and run with EXECUTE and the values' literals, so that
// the server plans it once, as it does a statement prepared through ODBC, and the results are
// the same. Only bound forms that PgBoundQueryOf takes are read ahead, at most 32 together
// and 64 results kept ahead; each result is taken by its own read, wherever that comes. The last
// sixteen codes stay prepared; the server drops the rest when the connection closes.
class OdbcReadAhead {
public:
    explicit OdbcReadAhead(void* connection) : texts_(NewOdbcTexts(connection)) {}

    // Expects the statements at the places below the parent's, one for each record, beside
    // those expected already.
    void Expect(const TReadPlace& parent, int first,
                const std::vector<TBoundStatement>& statements);
    // The result of the statement into columns, and its record count, where it is expected:
    // kept from a text run before, or run now with those expected after it. None where it is
    // not, and where the statements read together fail: psqlODBC gives none of their results
    // then, and each runs on its own, so that a failure comes at its own statement's read.
    std::optional<qsizetype> Take(const TBoundStatement& statement,
                                  std::vector<ResultColumn>& columns);
    // Forgets every result and statement ahead.
    void Drop();

private:
    struct Expected {
        PgBoundQuery Query; // as the server runs it
    };
    using CodeKey = std::pair<QByteArray, std::vector<unsigned>>;

    // Runs the expected query and those expected after it; false where they fail.
    bool ReadAhead(TExpectedReads<Expected>::Iterator from);

    OdbcTexts texts_;
    TExpectedReads<Expected> expected_; // not run yet
    std::deque<std::pair<PgBoundQuery, OdbcKeptResult>> ready_;
    TRecentlyUsed<CodeKey, QByteArray> prepared_; // the statements' names by code and types
    std::vector<QByteArray> pushedOut_;           // to be deallocated with the next text
    unsigned long long named_ = 0;
};

} // namespace zr
