#include "SqliteConnection.h"

#include "DriverLibrary.h"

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
    if (!driver || !DriverRunsOurSqlite(*driver))
        return nullptr;
    const QVariant handle = driver->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

void SqliteReadHold::Hold(const QSqlDatabase& db) {
    if (statement_ || db.driverName() != u"QSQLITE")
        return;
    // A statement that has read its first row keeps the read transaction it began until it
    // is finished; Qt's driver reads that row when the statement runs.
    statement_.emplace(db);
    statement_->setForwardOnly(true);
    if (!statement_->exec(QStringLiteral("PRAGMA schema_version")) || !statement_->next())
        Release();
}

void SqliteReadHold::Release() {
    statement_.reset();
}

} // namespace zr
