#pragma once

#include "RecentlyUsed.h"

#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace zr {

struct SqliteFinalize {
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

// The prepared statements of one SQLite connection, kept by their text: a text run again, as
// a page section's is on every page, is reset and run instead of parsed and planned anew.
// The last sixteen texts run are kept (enough for the page sections among a page's child
// statements); they are finalized with the cache, before the connection closes.
class SqliteStatementCache {
public:
    explicit SqliteStatementCache(sqlite3* db) : db_(db) {}
    SqliteStatementCache(const SqliteStatementCache&) = delete;
    SqliteStatementCache& operator=(const SqliteStatementCache&) = delete;

    sqlite3* Database() const { return db_; }
    // The statement of a text, ready to run: a kept one, or one prepared now. Raises
    // EDatabaseError with SQLite's message for a text it cannot prepare, more than one
    // statement, none at all, or another count of parameters than the values to bind.
    SqliteStatement Take(const QString& text, int parameters = 0);
    // Keeps a statement that has run, for its text.
    void Keep(const QString& text, SqliteStatement statement);

private:
    sqlite3* db_;
    TRecentlyUsed<QString, SqliteStatement> kept_;
};

} // namespace zr
