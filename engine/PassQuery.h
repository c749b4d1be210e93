#pragma once

#include <QString>
#include <QVariantList>

namespace zr {

class TADOQuery;

// Runs a statement on a query of the row passes and returns its record count, taken after
// the query has been moved to its last record and back to its first. The statement's `?` take
// the values in order.
int OpenRecords(TADOQuery& query, const QString& statement, QVariantList values = {});

} // namespace zr
