#pragma once

#include "ConnectionReader.h"
#include "SqliteStatementCache.h"

#include <QString>

struct sqlite3;

namespace zr {

// Reads through SQLite's own interface on the handle of Qt's driver (SqliteResult.h), its
// statements kept by their text (SqliteStatementCache), one read transaction held for a run
// (as SqliteReadHold holds it for Qt's path). A stream's statement steps between the others'
// on the connection.
class SqliteReader : public ConnectionReader {
public:
    explicit SqliteReader(sqlite3* db) : statements_(db) {}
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
    SqliteStatement holding_; // the statement whose first row holds the read transaction
    bool held_ = false;
};

} // namespace zr
