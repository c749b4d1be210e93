/*
 * Maps the database type that a Qt driver reports to an SQL dialect. A missing driver, or a type
 * with no case here, gives Standard; Sybase shares SqlServer.
 */
#include "DatabaseDialect.h"

#include <QSqlDatabase>
#include <QSqlDriver>

namespace zr {

SqlDialect DialectOf(const QSqlDatabase& db) {
    const QSqlDriver* driver = db.driver();
    switch (driver ? driver->dbmsType() : QSqlDriver::UnknownDbms) {
    case QSqlDriver::SQLite:
        return SqlDialect::SQLite;
    case QSqlDriver::PostgreSQL:
        return SqlDialect::PostgreSQL;
    case QSqlDriver::MSSqlServer:
    case QSqlDriver::Sybase:
        return SqlDialect::SqlServer;
    case QSqlDriver::MySqlServer:
        return SqlDialect::MySQL;
    default:
        return SqlDialect::Standard;
    }
}

} // namespace zr
