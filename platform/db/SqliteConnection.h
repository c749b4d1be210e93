#pragma once

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

namespace zr {

// Turns SQLite's memory statistics off while the library is not yet in use in the process:
// they take a global lock and update counters on every allocation (its parser allocates
// about fifty times a statement), and nothing here reads them.
void SkipSqliteMemoryStatistics();

// The SQLite handle under an open Qt connection of the QSQLITE driver; null for other
// drivers.
sqlite3* SqliteHandle(const QSqlDatabase& db);

// A read transaction kept open on an SQLite connection: while held, its statements read one
// state of the file and SQLite takes the file lock once instead of once a statement. Writers
// on other connections wait meanwhile (in rollback-journal mode); statements of this
// connection still write and commit as before.
class SqliteReadHold {
public:
    SqliteReadHold() = default;
    ~SqliteReadHold() { Release(); }
    SqliteReadHold(const SqliteReadHold&) = delete;
    SqliteReadHold& operator=(const SqliteReadHold&) = delete;

    // Begins the read transaction when none is held; a database that cannot be read now
    // leaves it to the statements to report.
    void Hold(sqlite3* db);
    void Release();

private:
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace zr
