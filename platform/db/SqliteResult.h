#pragma once

#include "ResultColumn.h"
#include "SqliteStatementCache.h"

#include <QString>
#include <QVariantList>
#include <vector>

namespace zr {

// Runs one statement through SQLite's own interface (a kept statement when its text ran
// before) and keeps its whole result in columns, returning the record count. A column takes
// its type from its declaration (another name than the known ones reads as text) or, for an
// expression, from the first record's value; each value is kept by its own storage class.
// Raises EDatabaseError with SQLite's message for a failed statement, and as
// SqliteStatementCache::Take for a text that cannot run. Each `?` of the text takes the value
// of its place in values, an integer (qlonglong) or a floating-point number (double).
qsizetype ReadSqliteResult(SqliteStatementCache& statements, const QString& statement,
                           const QVariantList& values, std::vector<ResultColumn>& columns);

} // namespace zr
