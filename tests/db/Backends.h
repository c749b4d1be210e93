#pragma once

#include "DriverReads.h"
#include "platform/db/TADOConnection.h"
#include "platform/db/TADOQuery.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace zr {
class PgReader;
class SqliteReader;
} // namespace zr

namespace zr::test {

// A database the query tests run on: an SQLite file of its own, or the PostgreSQL server
// that tools/services starts (through Qt's PostgreSQL driver or through ODBC); each read in
// both ways.
struct Backend {
    const char* Name;
    const char* ConnectVariable; // environment variable with the connection string, or null
    const char* CreateTable;     // the typed columns of the test table
    DriverReads Reads = DriverReads::Direct;
};

inline std::ostream& operator<<(std::ostream& out, const Backend& backend) {
    return out << backend.Name;
}

inline const char* const SqliteTypesTable =
    "CREATE TABLE zr_types (id INTEGER, name TEXT, amount DOUBLE, price DECIMAL(10,2), "
    "day DATE, stamp DATETIME, flag BOOLEAN)";

inline const char* const ServerTypesTable =
    "CREATE TEMP TABLE zr_types (id integer, name varchar(20), amount double precision, "
    "price numeric(10,2), day date, stamp timestamp, flag boolean)";

inline const Backend Backends[] = {
    {"SQLite", nullptr, SqliteTypesTable, DriverReads::Direct},
    {"SQLiteQtQuery", nullptr, SqliteTypesTable, DriverReads::QtQuery},
    {"PostgreSQL", "ZR_PG_CONNECT", ServerTypesTable, DriverReads::Direct},
    {"PostgreSQLQtQuery", "ZR_PG_CONNECT", ServerTypesTable, DriverReads::QtQuery},
    {"ODBC", "ZR_ODBC_CONNECT", ServerTypesTable, DriverReads::Direct},
    {"ODBCQtQuery", "ZR_ODBC_CONNECT", ServerTypesTable, DriverReads::QtQuery},
};

// The connection string of a backend; empty when its server is not running here.
QString ConnectStringOf(const Backend& backend, const QTemporaryDir& dir);

// A test on each backend, its connection writable for the test's own tables; skipped when the
// backend's server is not running here (a derived SetUp returns when IsSkipped()).
class BackendTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    bool IsSqlite() const { return GetParam().ConnectVariable == nullptr; }

    DriverReadsScope reads_{GetParam().Reads};
    QTemporaryDir dir_;
    QString connect_;
    TADOConnection connection_;
};

// A test on the PostgreSQL server that tools/services starts, its connection open and read
// through libpq (PgServerTest) or through ODBC on the driver's handle (OdbcServerTest);
// skipped when the server is not running here (a derived SetUp returns when IsSkipped()).
class PgServerTest : public ::testing::Test {
protected:
    void SetUp() override;

    TADOConnection connection_;
};

class OdbcServerTest : public ::testing::Test {
protected:
    void SetUp() override;

    TADOConnection connection_;
};

// The reader of an open connection as its backend's own, or null where it reads otherwise.
PgReader* PostgresReaderOf(const TADOConnection& connection);
SqliteReader* SqliteReaderOf(const TADOConnection& connection);
// The ODBC connection handle (SQLHDBC) the connection reads on, or null.
void* OdbcHandleOf(const TADOConnection& connection);

// Runs a statement that returns no rows (table set-up).
void Execute(TADOConnection& connection, const QString& statement);

// Opens a new query on the connection with the given statement.
std::unique_ptr<TADOQuery> OpenQuery(TADOConnection& connection, const QString& statement);

// Opens a statement's bound form on the query as a report's level opens it: the text (the
// bound form's own unless given) as its SQL, the bound form beside it.
void OpenBound(TADOQuery& query, const TBoundStatement& bound, const QString& text = {});

// The texts of a column of the query's records, from the first; the last stays current.
QStringList ColumnTexts(TADOQuery& query, int column = 0);

} // namespace zr::test
