#include "DriverHandles.h"

#include "DriverLibrary.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <initializer_list>

namespace zr {

namespace {

// The handle of an open connection of the driver, when its type is one of the names given.
void* HandleOf(const QSqlDatabase& db, const char* driverName,
               bool (*runsOurLibrary)(const QSqlDriver&),
               std::initializer_list<const char*> typeNames) {
    const QSqlDriver* driver = db.driver();
    if (!driver || db.driverName() != QLatin1StringView(driverName) || !runsOurLibrary(*driver))
        return nullptr;
    const QVariant handle = driver->handle();
    for (const char* typeName : typeNames)
        if (qstrcmp(handle.typeName(), typeName) == 0)
            return *static_cast<void* const*>(handle.constData());
    return nullptr;
}

} // namespace

pg_conn* PostgresHandle(const QSqlDatabase& db) {
    return static_cast<pg_conn*>(
        HandleOf(db, "QPSQL", DriverRunsOurLibpq, {"pg_conn*", "PGconn*"}));
}

void* OdbcHandle(const QSqlDatabase& db) {
    return HandleOf(db, "QODBC", DriverRunsOurOdbc, {"void*", "SQLHANDLE"});
}

} // namespace zr
