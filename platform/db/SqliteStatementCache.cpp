/*
 * Hands out prepared SQLite statements by their text and takes them back after a run. Take moves a
 * kept statement out of the cache or prepares a new one, so a statement has one owner while it
 * runs; Keep resets it and stores it again.
 */
#include "SqliteStatementCache.h"

#include "../Exception.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace zr {

namespace {

SqliteStatement Prepare(sqlite3* db, const QString& text, int parameters) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &prepared, &tail) != SQLITE_OK)
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    SqliteStatement statement(prepared);
    // SQLite reports success with a null statement for a text that is empty or only a comment.
    if (!statement)
        throw EDatabaseError(QCoreApplication::translate("TADOQuery", "No query"));
    // The tail starts after the first statement: "SELECT 1; " leaves only a space and passes,
    // "SELECT 1; SELECT 2" leaves the second statement and raises.
    if (!QString::fromUtf8(tail, utf8.constData() + utf8.size() - tail).trimmed().isEmpty())
        throw EDatabaseError(QCoreApplication::translate(
            "TADOQuery", "Unable to execute multiple statements at a time"));
    if (sqlite3_bind_parameter_count(statement.get()) != parameters)
        throw EDatabaseError(QCoreApplication::translate("TADOQuery", "Parameter count mismatch"));
    return statement;
}

} // namespace

void SqliteFinalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement SqliteStatementCache::Take(const QString& text, int parameters) {
    std::optional<SqliteStatement> kept = kept_.Take(text);
    return kept ? std::move(*kept) : Prepare(db_, text, parameters);
}

void SqliteStatementCache::Keep(const QString& text, SqliteStatement statement) {
    sqlite3_reset(statement.get());
    kept_.Keep(text, std::move(statement));
}

} // namespace zr
