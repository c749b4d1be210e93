#pragma once

#include <QSqlQuery>
#include <optional>

class QSqlDatabase;
struct sqlite3;

namespace zr {

// Turns SQLite's memory statistics off while the library is not yet in use in the process:
// they take a global lock and update counters on every allocation (its parser allocates
// about fifty times a statement), and nothing here reads them.
void SkipSqliteMemoryStatistics();

// The SQLite handle under an open Qt connection of the QSQLITE driver, for our own SQLite
// calls; null for other drivers, and where the driver does not run on the SQLite library
// that this program calls (DriverRunsOurSqlite).
sqlite3* SqliteHandle(const QSqlDatabase& db);

// A read transaction kept open on an SQLite connection: while held, its statements read one
// state of the file and SQLite takes the file lock once instead of once a statement. Writers
// on other connections wait meanwhile (in rollback-journal mode); statements of this
// connection still write and commit as before.
class SqliteReadHold {
public:
    SqliteReadHold() = default;
    SqliteReadHold(const SqliteReadHold&) = delete;
    SqliteReadHold& operator=(const SqliteReadHold&) = delete;

    // Begins the read transaction when none is held on an SQLite connection; a database that
    // cannot be read now leaves it to the statements to report. Other drivers hold nothing.
    void Hold(const QSqlDatabase& db);
    // Before the connection closes.
    void Release();

private:
    std::optional<QSqlQuery> statement_;
};

} // namespace zr
