#pragma once

class QSqlDriver;

namespace zr {

// Whether a Qt SQL driver runs on the very client library that this program calls: its plugin
// and our code resolve one of the library's functions to one address. Only then may our calls
// drive the driver's handle; a driver with the library compiled in (as Qt's own builds of the
// SQLite driver for Windows and macOS are), or linked to another copy, has state of its own,
// and two copies on one handle do not work together. False for a driver on another library,
// and where the dynamic loader cannot tell.
bool DriverRunsOurSqlite(const QSqlDriver& driver);
bool DriverRunsOurLibpq(const QSqlDriver& driver);
bool DriverRunsOurOdbc(const QSqlDriver& driver);

} // namespace zr
