#pragma once

class QSqlDatabase;
struct sqlite3;

namespace zr {

// The SQLite handle under an open Qt connection of the QSQLITE driver; null for other
// drivers.
sqlite3* SqliteHandle(const QSqlDatabase& db);

} // namespace zr
