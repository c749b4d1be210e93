#include "SqliteReader.h"

#include "../Exception.h"
#include "SqliteResult.h"

#include <sqlite3.h>

namespace zr {

qsizetype SqliteReader::ReadResult(const QString& text, const TBoundStatement* bound,
                                   std::vector<ResultColumn>& columns) {
    const ConnectionGuard::Taken taken = guard_.Take();
    return ReadSqliteResult(statements_, text, bound, columns);
}

std::unique_ptr<RowStream> SqliteReader::StreamResult(const QString& text,
                                                      const TBoundStatement* bound) {
    const ConnectionGuard::Taken taken = guard_.Take(true);
    return StreamSqliteResult(statements_, text, bound, guard_);
}

void SqliteReader::Hold() {
    const ConnectionGuard::Taken taken = guard_.Take(true);
    if (held_)
        return;
    // A statement that has read its first row keeps the read transaction it began until it
    // is reset. It is prepared once: a batch holds and releases once a run.
    try {
        if (!holding_)
            holding_ = statements_.Take(QStringLiteral("PRAGMA schema_version"));
    } catch (const EDatabaseError&) {
        return; // a database that cannot be read now leaves it to the statements to report
    }
    held_ = sqlite3_step(holding_.get()) == SQLITE_ROW;
    if (!held_)
        sqlite3_reset(holding_.get());
}

void SqliteReader::Release() {
    const ConnectionGuard::Taken taken = guard_.Take(true);
    if (!held_)
        return;
    sqlite3_reset(holding_.get());
    held_ = false;
}

std::optional<TStatementShape> SqliteReader::Describe(const QString& statement) {
    const ConnectionGuard::Taken taken = guard_.Take();
    TStatementShape shape;
    shape.DriverName = QStringLiteral("SQLite");
    try {
        SqliteStatement prepared = statements_.Take(statement);
        shape.Columns = sqlite3_column_count(prepared.get());
        statements_.Keep(statement, std::move(prepared));
    } catch (const EDatabaseError& error) {
        shape.Error = error.Message();
    }
    return shape;
}

} // namespace zr
