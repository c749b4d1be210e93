#pragma once

#include "ResultColumn.h"

#include <QString>
#include <vector>

namespace zr {

// The most rows an ODBC block cursor hands over in one fetch.
inline constexpr int OdbcBatchRows = 1024;

// Runs one statement through ODBC on a connection handle (an SQLHDBC) and keeps its whole
// result in columns, returning the record count. Columns of a bounded size are bound and read
// in blocks of up to batchRows rows (SQL_ATTR_ROW_ARRAY_SIZE); a result with a column of
// unbounded size (long texts, bytes) is read a row at a time. Values go into the columns by
// the columns' types, as Qt's driver reads them. Raises EDatabaseError with the driver's
// diagnostics (the server's message).
qsizetype ReadOdbcResult(void* connection, const QString& statement,
                         std::vector<ResultColumn>& columns, int batchRows = OdbcBatchRows);

} // namespace zr
