#pragma once

#include "ResultColumn.h"

#include <QString>
#include <vector>

struct sqlite3;

namespace zr {

// Runs one statement through SQLite's own interface and keeps its whole result in columns,
// returning the record count. A column takes its type from its declaration (another name
// than the known ones reads as text) or, for an expression, from the first record's value;
// each value is kept by its own storage class. Raises EDatabaseError with SQLite's message
// for a failed statement, more than one statement, none at all, or parameters left unbound.
qsizetype ReadSqliteResult(sqlite3* db, const QString& statement,
                           std::vector<ResultColumn>& columns);

} // namespace zr
