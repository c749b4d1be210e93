#pragma once

#include "SqlDialect.h"

#include <QString>

class QSqlDatabase;

namespace zr {

// Settings a session gets once open. PostgreSQL: a backslash is an ordinary character in
// '...' (standard_conforming_strings, which the placing of values relies on), and a
// read-only connection's transactions read only (default_transaction_read_only). Returns the
// database's message when a setting is refused, else a null text.
QString PrepareSession(QSqlDatabase& db, SqlDialect dialect, bool readOnly);

} // namespace zr
