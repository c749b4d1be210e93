#pragma once

#include <QString>

namespace zr {

class TADOQuery;

// Runs a statement on a query of the row passes and returns its record count, taken after
// the query has been moved to its last record and back to its first.
int OpenRecords(TADOQuery& query, const QString& statement);

} // namespace zr
