/*
 * Collapses whitespace, then splits the database's text at "; " and keeps the first of equal
 * parts: "a; b; a" becomes "a; b".
 */
#include "DriverMessage.h"

#include <QSqlError>
#include <QStringList>

namespace zr {

QString DriverMessage(const QSqlError& error) {
    const QString text = error.databaseText().simplified();
    if (text.isEmpty())
        return error.text().simplified();
    QStringList parts;
    for (const QString& part : text.split(QStringLiteral("; ")))
        if (!parts.contains(part))
            parts.append(part);
    return parts.join(QStringLiteral("; "));
}

} // namespace zr
