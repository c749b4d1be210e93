#pragma once

#include <QString>

namespace zr {

// The kinds of database the main window connects to.
enum class TDatabaseProvider { dpSqlServer, dpSQLite, dpPostgreSQL, dpOdbc };

// What the main window's "Databas" box holds.
struct DatabaseChoice {
    TDatabaseProvider Provider = TDatabaseProvider::dpSqlServer;
    QString Server; // SQL Server or PostgreSQL host ("host,port"), SQLite file, ODBC data source
    QString Database;
    QString UserName;
    QString Password;

    // SQL Server without a user name signs on with integrated security; with one, with
    // User ID and Password. A value that holds ";", "=", a quote or outer blanks is quoted, so
    // that it stays one value; every other value stands as it is typed.
    QString ConnectionString() const;
};

} // namespace zr
