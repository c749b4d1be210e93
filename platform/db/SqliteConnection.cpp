#include "SqliteConnection.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace zr {

void SkipSqliteMemoryStatistics() {
    // Once a process; SQLite refuses it (SQLITE_MISUSE) once it has started.
    [[maybe_unused]] static const int refused = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

sqlite3* SqliteHandle(const QSqlDatabase& db) {
    const QSqlDriver* driver = db.driver();
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

void SqliteReadHold::Hold(sqlite3* db) {
    if (statement_)
        return;
    // A statement that has read its first row keeps the read transaction it began until it
    // is finalized.
    if (sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &statement_, nullptr) != SQLITE_OK ||
        sqlite3_step(statement_) != SQLITE_ROW)
        Release();
}

void SqliteReadHold::Release() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
}

} // namespace zr
