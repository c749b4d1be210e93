#pragma once

#include "ConnectionAccess.h"
#include "SqlDialect.h"

#include <QString>
#include <memory>

namespace zr {

class ConnectionReader;
class LiteralResults;

// A database connection from a "Key=Value;..." connection string; the Provider key chooses
// the driver: SQLite (the default when Provider is absent and Data Source is given),
// PostgreSQL, MSDASQL (ODBC; the default when Provider is absent and DSN or Driver is given)
// and SQLOLEDB / SQLOLEDB.1 (SQL Server through ODBC). DriverSetup.h has the items each
// provider reads. An SQLite file must exist: a mistyped path is an error, not a new database.
// Each connection has its own Qt connection name, removed when it closes. A connection reads
// only unless its string says ReadOnly=False or its opener sets ReadWrite as the default (see
// ConnectionAccess.h); a statement that writes then fails with the database's message.
class TADOConnection {
public:
    TADOConnection();
    ~TADOConnection();
    TADOConnection(const TADOConnection&) = delete;
    TADOConnection& operator=(const TADOConnection&) = delete;

    QString ConnectionString() const;
    // Raises EDatabaseError while connected.
    void SetConnectionString(const QString& connectionString);
    // The access when the string has no ReadOnly item: ReadOnly (report runs, the default) or
    // ReadWrite (a SQL console). Raises EDatabaseError while connected.
    void SetDefaultAccess(TConnectionAccess access);

    // Raises EDatabaseError: "No connection string", "Unknown provider 'X'", or the driver's
    // message behind a clear prefix; never with a password in it.
    void Open();
    void Close();
    bool Connected() const;

    // The SQL dialect of the open database (Standard while closed).
    SqlDialect Dialect() const;
    // The Qt connection name of the open database.
    QString DatabaseName() const;
    // The reader its queries read through (ConnectionReader.h); raises EDatabaseError while
    // closed.
    ConnectionReader& Reader() const;
    // The results of statements that select literals alone read on the connection since it
    // opened (LiteralResults.h).
    LiteralResults& KeptLiteralResults() const;
    // From BeginReading to the matching EndReading (they nest), the reader holds the reads
    // (ConnectionReader::Hold): an SQLite connection keeps one read transaction open, so that
    // its queries read one state of the file and SQLite takes the file lock once instead of
    // once a statement; a PostgreSQL connection read through libpq runs its queries in one
    // transaction (PgReader).
    void BeginReading();
    void EndReading();
    // A driver's message with the connection's password taken out.
    QString WithoutSecrets(const QString& message) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Keeps the reads of a connection (when there is one) held while it lives.
class TReadingScope {
public:
    explicit TReadingScope(TADOConnection* connection) : connection_(connection) {
        if (connection_)
            connection_->BeginReading();
    }
    ~TReadingScope() {
        if (connection_)
            connection_->EndReading();
    }
    TReadingScope(const TReadingScope&) = delete;
    TReadingScope& operator=(const TReadingScope&) = delete;

private:
    TADOConnection* connection_;
};

} // namespace zr
