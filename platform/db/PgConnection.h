#pragma once

class QSqlDatabase;
struct pg_conn;

namespace zr {

// The libpq connection under an open Qt connection of the QPSQL driver, for our own libpq
// calls; null for other drivers, and where the driver does not run on the libpq that this
// program calls (DriverRunsOurLibpq).
pg_conn* PostgresHandle(const QSqlDatabase& db);

} // namespace zr
