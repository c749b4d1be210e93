#pragma once

#include <QString>
#include <optional>

namespace zr {

class TADOConnection;

// What a database says of a statement that it prepares without running it.
struct TStatementShape {
    QString Error;              // the driver's message when the statement does not prepare
    std::optional<int> Columns; // the columns of its result, where the driver tells them
    QString DriverName;         // the driver, for a note on columns it does not tell
};

// Prepares the statement on the open connection and describes it; never runs it. SQLite tells
// the columns of a prepared statement; Qt's PostgreSQL and ODBC drivers tell them only of a
// statement that has run, so Columns stays empty there (and an ODBC driver may leave even the
// errors to the run). Opens the connection when needed; its errors pass to the caller.
TStatementShape DescribeStatement(TADOConnection& connection, const QString& statement);

} // namespace zr
