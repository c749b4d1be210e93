#pragma once

class QSqlDatabase;
struct pg_conn;

namespace zr {

// The client library's connection under an open Qt connection, for our own calls on it:
// libpq's of the QPSQL driver, ODBC's SQLHDBC of the QODBC driver. Null for other drivers, and
// where the driver does not run on the library that this program calls (DriverLibrary.h).
pg_conn* PostgresHandle(const QSqlDatabase& db);
void* OdbcHandle(const QSqlDatabase& db);

} // namespace zr
