#pragma once

#include <QString>

class QSqlQuery;

namespace zr {

// The type a column of an executed SQLite query was declared with ("DATE", "DECIMAL(10,2)"),
// or empty text for an expression or another driver. Qt's SQLite driver keeps it to itself,
// so it is read from the driver's statement handle.
QString SqliteColumnDeclaration(const QSqlQuery& query, int column);

} // namespace zr
