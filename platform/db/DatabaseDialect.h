#pragma once

#include "SqlDialect.h"

class QSqlDatabase;

namespace zr {

// The dialect of an open Qt database: by its driver, and for ODBC by the kind of database the
// driver reports.
SqlDialect DialectOf(const QSqlDatabase& db);

} // namespace zr
