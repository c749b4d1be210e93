#include "SqliteReader.h"

#include "../Exception.h"
#include "SqliteResult.h"

#include <QSqlDatabase>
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
    readHold_.Hold(QSqlDatabase::database(databaseName_, false));
}

void SqliteReader::Release() {
    const ConnectionGuard::Taken taken = guard_.Take(true);
    readHold_.Release();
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
