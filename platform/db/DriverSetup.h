#pragma once

#include "ConnectionAccess.h"

#include <QString>
#include <QStringList>

namespace zr {

// How a connection string opens a Qt database: the driver and what it is given.
//
// The Provider item chooses the driver (without regard to case):
//   SQLite                  QSQLITE; Data Source is a file or ":memory:"
//   PostgreSQL              QPSQL; Host / Server / Data Source, Port, Initial Catalog /
//                           Database, User ID, Password
//   MSDASQL, MSDASQL.1      QODBC; DSN= or Driver=, the other items as they stand
//   SQLOLEDB, SQLOLEDB.1    QODBC with the SQL Server driver of the setting
// A string without Provider is SQLite when it has a Data Source, and ODBC when it has a DSN
// or Driver item. Connect Timeout (seconds, 15 when absent) bounds the time an open may take.
// ReadOnly (True or False) chooses whether the connection may write; without it the default
// given holds. Read-only is SQLite's read-only open and ODBC's read-only access mode (which
// some drivers, FreeTDS among them, do not honour); PostgreSQL's sessions are set read-only
// once open.
struct DriverSetup {
    QString Driver;       // "QSQLITE", "QPSQL" or "QODBC"
    QString DatabaseName; // file, database, or the ODBC connection string
    QString HostName;
    int Port = -1;
    QString UserName;
    QString Password;
    QString ConnectOptions;
    QStringList Secrets; // texts that must never appear in a message
    bool ReadOnly = true;
};

inline constexpr int DefaultConnectTimeoutSeconds = 15;

// Raises EDatabaseError: "No connection string", "Unknown provider 'X'", or what is missing.
DriverSetup DriverSetupFor(const QString& connectionString,
                           TConnectionAccess defaultAccess = TConnectionAccess::ReadOnly);

// The message with every secret replaced by "***".
QString HideSecrets(QString message, const QStringList& secrets);

} // namespace zr
