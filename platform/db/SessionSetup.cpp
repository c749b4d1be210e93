/*
 * Sends a newly opened PostgreSQL session its settings and does nothing for other databases.
 */
#include "SessionSetup.h"

#include "DriverMessage.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace zr {

QString PrepareSession(QSqlDatabase& db, SqlDialect dialect, bool readOnly) {
    if (dialect != SqlDialect::PostgreSQL)
        return {};
    QStringList settings{QStringLiteral("SET standard_conforming_strings = on")};
    if (readOnly)
        settings << QStringLiteral("SET default_transaction_read_only = on");
    QSqlQuery query(db);
    // The first refusal ends the loop; settings accepted before it stay in effect.
    for (const QString& setting : settings)
        if (!query.exec(setting))
            return DriverMessage(query.lastError());
    return {};
}

} // namespace zr
