#pragma once

#include "ResultColumn.h"

#include <QString>
#include <vector>

struct pg_conn;

namespace zr {

// The rows a PostgreSQL cursor hands over in one round trip.
inline constexpr int PgBatchRows = 10000;

// Runs one statement through libpq on a connection and keeps its whole result in columns,
// returning the record count. A query that a cursor can read (PgCursorTextLength) is read in
// batches of batchRows rows, inside a transaction of its own when none is open; any other
// statement in one exchange (its first query's result, as Qt's driver reads it). Values go
// from the protocol's texts into the columns by the columns' types, as Qt's driver reads
// them. Raises EDatabaseError with the server's message.
qsizetype ReadPgResult(pg_conn* connection, const QString& statement,
                       std::vector<ResultColumn>& columns, int batchRows = PgBatchRows);

} // namespace zr
