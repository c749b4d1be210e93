#pragma once

#include "ConnectionReader.h"
#include "RecentlyUsed.h"
#include "SqliteConnection.h"

#include <QSqlQuery>
#include <QString>
#include <memory>

namespace zr {

// Reads through Qt's query interface, on a connection whose client library our code may not
// call (the library proof failed, or direct reads are off): each result fetched whole with
// QSqlQuery. On SQLite a bound form whose values are all integers runs on a statement kept
// prepared for its code (the last sixteen codes are kept), its integers bound as SQLite reads
// their literals; anything else runs as its text.
class QtReader : public ConnectionReader {
public:
    // The Qt connection name of the open database.
    explicit QtReader(QString databaseName) : databaseName_(std::move(databaseName)) {}

    qsizetype ReadResult(const QString& text, const TBoundStatement* bound,
                         std::vector<ResultColumn>& columns) override;
    // An SQLite connection keeps one read transaction open (SqliteReadHold).
    void Hold() override;
    void Release() override;

private:
    QString databaseName_;
    TRecentlyUsed<QString, std::unique_ptr<QSqlQuery>> prepared_; // by their code
    SqliteReadHold readHold_;
};

} // namespace zr
