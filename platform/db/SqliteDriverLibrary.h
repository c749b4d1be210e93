#pragma once

class QSqlDriver;

namespace zr {

// Whether a Qt SQL driver runs on the very SQLite library that this program calls: its plugin
// and our code resolve sqlite3_libversion to one address. Only then may our SQLite calls
// drive the driver's handle; a driver with SQLite compiled in (as Qt's own builds for Windows
// and macOS are) has a copy of its own, and two copies on one handle do not work together.
// False for any other driver, and where the dynamic loader cannot tell.
bool DriverRunsOurSqlite(const QSqlDriver& driver);

} // namespace zr
