#include "SqliteConnection.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

namespace zr {

sqlite3* SqliteHandle(const QSqlDatabase& db) {
    const QSqlDriver* driver = db.driver();
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace zr
