/*
 * Unwraps the libpq connection from Qt's driver handle, null when a check fails.
 */
#include "PgConnection.h"

#include "DriverLibrary.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

namespace zr {

pg_conn* PostgresHandle(const QSqlDatabase& db) {
    const QSqlDriver* driver = db.driver();
    if (!driver || db.driverName() != u"QPSQL" || !DriverRunsOurLibpq(*driver))
        return nullptr;
    const QVariant handle = driver->handle();
    // constData is untyped, so the cast below rests on this; PGconn is libpq's typedef of pg_conn.
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)
        return nullptr;
    return *static_cast<pg_conn* const*>(handle.constData());
}

} // namespace zr
