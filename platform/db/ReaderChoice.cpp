/*
 * Picks the reader by asking for each client library's native handle in turn: SQLite, PostgreSQL,
 * then ODBC. The first handle that is not null decides, and Qt's reader takes whatever is left.
 */
#include "ReaderChoice.h"

#include "DirectReads.h"
#include "DriverHandles.h"
#include "OdbcReader.h"
#include "PgReader.h"
#include "QtReader.h"
#include "ServerNotices.h"
#include "SqliteConnection.h"
#include "SqliteReader.h"

#include <QSqlDatabase>

namespace zr {

std::unique_ptr<ConnectionReader> ReaderFor(const QSqlDatabase& db, SqlDialect dialect,
                                            bool readOnly) {
    pg_conn* const postgres = PostgresHandle(db);
    // Done before direct reads are asked about, as QtReader may read a libpq connection too.
    if (postgres)
        RouteServerNotices(postgres);
    if (DirectReads()) {
        if (sqlite3* const sqlite = SqliteHandle(db))
            return std::make_unique<SqliteReader>(sqlite);
        if (postgres)
            return std::make_unique<PgReader>(postgres, readOnly);
        if (void* const odbc = OdbcHandle(db))
            return std::make_unique<OdbcReader>(odbc, dialect == SqlDialect::PostgreSQL, readOnly);
    }
    return std::make_unique<QtReader>(db.connectionName());
}

} // namespace zr
