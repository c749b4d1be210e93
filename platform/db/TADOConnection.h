#pragma once

#include <QString>
#include <memory>

namespace zr {

// A database connection from a "Key=Value;..." connection string; the Provider key chooses
// the driver: SQLite (the default when Provider is absent and Data Source is given),
// PostgreSQL, MSDASQL (ODBC) and SQLOLEDB / SQLOLEDB.1 (SQL Server through ODBC).
class TADOConnection {
public:
    TADOConnection();
    ~TADOConnection();
    TADOConnection(const TADOConnection&) = delete;
    TADOConnection& operator=(const TADOConnection&) = delete;

    QString ConnectionString() const;
    // Raises EDatabaseError while connected.
    void SetConnectionString(const QString& connectionString);
    bool LoginPrompt = false;

    // Raises EDatabaseError: "No connection string", "Unknown provider 'X'", or the driver's
    // message behind a clear prefix; never with a password in it.
    void Open();
    void Close();
    bool Connected() const;

    // The Qt connection name of the open database (for TADOQuery).
    QString DatabaseName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zr
