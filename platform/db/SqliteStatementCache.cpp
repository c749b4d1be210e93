#include "SqliteStatementCache.h"

#include "../Exception.h"

#include <algorithm>
#include <sqlite3.h>

namespace zr {

namespace {

constexpr std::size_t KeptTexts = 16;

SqliteStatement Prepare(sqlite3* db, const QString& text, int parameters) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &prepared, &tail) != SQLITE_OK)
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    SqliteStatement statement(prepared);
    if (!statement)
        throw EDatabaseError(QStringLiteral("No query"));
    if (!QString::fromUtf8(tail, utf8.constData() + utf8.size() - tail).trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Unable to execute multiple statements at a time"));
    if (sqlite3_bind_parameter_count(statement.get()) != parameters)
        throw EDatabaseError(QStringLiteral("Parameter count mismatch"));
    return statement;
}

} // namespace

void SqliteFinalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement SqliteStatementCache::Take(const QString& text, int parameters) {
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [&](const Kept& kept) { return kept.Text == text; });
    if (found == kept_.end())
        return Prepare(db_, text, parameters);
    SqliteStatement statement = std::move(found->Statement);
    kept_.erase(found);
    return statement;
}

void SqliteStatementCache::Keep(const QString& text, SqliteStatement statement) {
    sqlite3_reset(statement.get());
    if (kept_.size() == KeptTexts)
        kept_.erase(kept_.begin());
    kept_.push_back({text, std::move(statement)});
}

} // namespace zr
