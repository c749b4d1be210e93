/*
 * Describes a statement through the connection's reader when that can do it, else by preparing it
 * with Qt. A statement that does not prepare is reported in the shape's Error, not raised.
 */
#include "StatementShape.h"

#include "../Exception.h"
#include "ConnectionReader.h"
#include "DriverMessage.h"
#include "TADOConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace zr {

TStatementShape DescribeStatement(TADOConnection& connection, const QString& statement) {
    connection.Open();
    if (std::optional<TStatementShape> described = connection.Reader().Describe(statement))
        return *described;
    // Declared before the query, so the connection is given back only after the query is
    // destroyed.
    const ConnectionGuard::Taken taken = connection.Reader().TakeConnection();
    const QSqlDatabase db = QSqlDatabase::database(connection.DatabaseName(), false);
    TStatementShape shape;
    shape.DriverName = db.driverName();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement)) {
        shape.Error = connection.WithoutSecrets(DriverMessage(query.lastError()));
        return shape;
    }
    return shape;
}

} // namespace zr
