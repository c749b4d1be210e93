/*
 * Asks SQLite for a result column's declared type through the statement handle that Qt's result
 * object exposes.
 */
#include "SqliteColumnDeclaration.h"

#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>
#include <sqlite3.h>

namespace zr {

QString SqliteColumnDeclaration(const QSqlQuery& query, int column) {
    const QSqlResult* result = query.result();
    if (!result)
        return {};
    const QVariant handle = result->handle();
    if (qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return {};
    // The variant holds the pointer itself, so its data is the address of a sqlite3_stmt*; the
    // type name checked above makes the cast valid.
    auto* statement = *static_cast<sqlite3_stmt* const*>(handle.constData());
    if (!statement || column < 0 || column >= sqlite3_column_count(statement))
        return {};
    return QString::fromUtf8(sqlite3_column_decltype(statement, column));
}

} // namespace zr
