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
// a thread of its own then reads the records (RowStream), and the statement is kept again
// when the read ends. The cache settles the stream before anything else runs on it.
std::unique_ptr<RowStream> StreamSqliteResult(SqliteStatementCache& statements,
                                              const QString& statement,
                                              const TBoundStatement* bound);

// The steps of ReadSqliteResult, for a reader that takes the records a few at a time.
struct SqliteRun {
    QString Key; // the text the statement is kept for
    SqliteStatement Statement;
    int State; // of the last step: SQLITE_ROW while a record is there to read
};
// Takes the statement, binds the bound form's values and steps to the first record. Raises
// as ReadSqliteResult.
SqliteRun StartSqliteRun(SqliteStatementCache& statements, const QString& statement,
                         const TBoundStatement* bound);
// The run's columns, named and typed, without values.
std::vector<ResultColumn> SqliteResultColumns(const SqliteRun& run);
// Appends at most `most` records to the columns and returns how many; the run's State then
// tells SQLITE_ROW (more to read), SQLITE_DONE or the failure.
qsizetype ReadSqliteRecords(SqliteRun& run, std::vector<ResultColumn>& columns, qsizetype most);

} // namespace zr
