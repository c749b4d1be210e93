#pragma once

#include "ResultColumn.h"

#include <QByteArray>
#include <libpq-fe.h>
#include <vector>

namespace zr {

// Finds the row at which a query's batch failed on a value, which the server tells only for the
// batch as a whole: the query runs again outside a transaction, its rows taken one at a time
// (single-row mode), those before the batch only counted. Where it fails again within the
// batch's rows, from `from` to `from + most`, those rows before the failure are appended to
// block (its columns added where it has none) and true is returned; else block stays as it was.
// Only for a connection that only reads, which a query run again cannot change.
bool RowsBeforeFailure(PGconn* connection, const QByteArray& query, qsizetype from, qsizetype most,
                       std::vector<ResultColumn>& block);

} // namespace zr
