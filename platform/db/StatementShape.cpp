/*
 * Finds out whether a statement prepares, without running it. On SQLite it goes through the
 * connection's statement cache and counts the result's columns; elsewhere it prepares a throwaway
 * Qt query and leaves the columns empty. A statement that does not prepare comes back as text in
 * the shape, while a failure to open the connection is raised.
 */
#include "StatementShape.h"

#include "../Exception.h"
#include "DriverMessage.h"
#include "SqliteStatementCache.h"
#include "TADOConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace zr {

TStatementShape DescribeStatement(TADOConnection& connection, const QString& statement) {
    connection.Open();
    TStatementShape shape;
    if (SqliteStatementCache* statements = connection.SqliteStatements()) {
        shape.DriverName = QStringLiteral("SQLite");
        try {
            // Taken for no parameters, so a text with a placeholder, when prepared anew, ends up
            // in Error.
            SqliteStatement prepared = statements->Take(statement);
            shape.Columns = sqlite3_column_count(prepared.get());
            // Given back to the cache, so running the same text next need not prepare it again.
            statements->Keep(statement, std::move(prepared));
        } catch (const EDatabaseError& error) {
            shape.Error = error.Message();
        }
        return shape;
    }
    // Qt's driver is about to use the connection, which a reading thread may still have to itself.
    // The SQLite branch needs no such call, as Take settles its own stream.
    connection.SettleStream();
    const QSqlDatabase db = QSqlDatabase::database(connection.DatabaseName(), false);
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
