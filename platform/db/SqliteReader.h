#pragma once

#include "ConnectionReader.h"
#include "SqliteConnection.h"
#include "SqliteStatementCache.h"

#include <QString>

struct sqlite3;

namespace zr {

// Reads through SQLite's own interface on the handle of Qt's driver (SqliteResult.h), its
// statements kept by their text (SqliteStatementCache), one read transaction held for a run
// (SqliteReadHold). A stream's statement steps between the others' on the connection.
class SqliteReader : public ConnectionReader {
public:
    // databaseName: the Qt connection name of the open database.
    SqliteReader(sqlite3* db, QString databaseName)
        : statements_(db), databaseName_(std::move(databaseName)) {}
    // The statements go before the connection closes.
    ~SqliteReader() override { Release(); }

    qsizetype ReadResult(const QString& text, const TBoundStatement* bound,
                         std::vector<ResultColumn>& columns) override;
    std::unique_ptr<RowStream> StreamResult(const QString& text,
                                            const TBoundStatement* bound) override;
    void Hold() override;
    void Release() override;
    // SQLite tells the columns of a statement it prepares.
    std::optional<TStatementShape> Describe(const QString& statement) override;

private:
    SqliteStatementCache statements_;
    QString databaseName_;
    SqliteReadHold readHold_;
};

} // namespace zr
