#pragma once

#include "ResultColumn.h"

#include <QByteArray>
#include <libpq-fe.h>
#include <optional>
#include <vector>

namespace zr {

// The columns of a result, typed by their type OIDs as Qt's driver types them.
void AddColumns(const PGresult* result, std::vector<ResultColumn>& columns);
// The rows of a result, each value from its text by its column's type; returns their count.
int AppendRows(const PGresult* result, std::vector<ResultColumn>& columns);

// Sends the execution of a prepared statement with its values (texts) bound; whether it went.
bool SendPrepared(PGconn* connection, const QByteArray& name,
                  const std::vector<QByteArray>& values);
// The rows of the query sent last, taken one at a time as they come (single-row mode), so that
// libpq holds one row at a time besides the columns; returns their count. Raises EDatabaseError
// with the server's message, once the query's results are all taken.
qsizetype TakeRows(PGconn* connection, std::vector<ResultColumn>& columns);
// The whole result of the query sent first of those on their way in a pipeline, in one piece:
// libpq makes one result for all its rows, where a result a row would cost an allocation and a
// copy of the description each (the rows are kept in columns either way). None where the query
// did not run because a query before it in the pipeline failed. Raises as TakeRows does.
std::optional<qsizetype> TakePipelinedRows(PGconn* connection, std::vector<ResultColumn>& columns);

} // namespace zr
