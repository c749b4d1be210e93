#pragma once

#include "BoundStatement.h"
#include "ResultColumn.h"
#include "RowStream.h"
#include "SqliteStatementCache.h"

#include <QString>
#include <memory>
#include <vector>

namespace zr {

// Runs one statement through SQLite's own interface (a kept statement when its text ran
// before) and keeps its whole result in columns, returning the record count. A column takes
// its type from its declaration (another name than the known ones reads as text) or, for an
// expression, from the first record's value; each value is kept by its own storage class.
// Raises EDatabaseError with SQLite's message for a failed statement, and as
// SqliteStatementCache::Take for a text that cannot run. A bound form of the statement, when
// given, runs in its place: its code kept prepared, each value bound as SQLite reads its
// literal (an integer, or the real SQLite converts the text to).
qsizetype ReadSqliteResult(SqliteStatementCache& statements, const QString& statement,
                           const TBoundStatement* bound, std::vector<ResultColumn>& columns);

// Runs the statement as ReadSqliteResult does, up to its first record, and raises as it does;
// a thread of its own then reads the records (RowStream), a block at a time with the
// connection's guard taken, and the statement is kept again when the read ends.
std::unique_ptr<RowStream> StreamSqliteResult(SqliteStatementCache& statements,
                                              const QString& statement,
                                              const TBoundStatement* bound, ConnectionGuard& guard);

} // namespace zr
