#pragma once

#include "RecentlyUsed.h"

#include <QString>
#include <memory>

namespace zr {

struct OdbcStatementFree {
    void operator()(void* statement) const;
};
// An ODBC statement handle (SQLHSTMT), freed with it.
using OdbcStatement = std::unique_ptr<void, OdbcStatementFree>;

// The statements prepared on an ODBC connection (an SQLHDBC), by their code: one taken out is
// run with its parameters bound, then kept again with its cursor closed. The last sixteen run are
// kept; they are freed with the cache, which goes before the connection closes.
class OdbcStatementCache {
public:
    explicit OdbcStatementCache(void* connection) : connection_(connection) {}
    OdbcStatementCache(const OdbcStatementCache&) = delete;
    OdbcStatementCache& operator=(const OdbcStatementCache&) = delete;

    void* Connection() const { return connection_; }
    // The kept statement of a code, taken out; null when none is kept.
    OdbcStatement Take(const QString& code);
    // Keeps a statement that has run, for its code.
    void Keep(const QString& code, OdbcStatement statement);

private:
    void* connection_;
    TRecentlyUsed<QString, OdbcStatement> kept_;
};

} // namespace zr
