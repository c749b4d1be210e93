#pragma once

// The benchmark database read with QSqlQuery: a failure ends the program with exit code 2.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace zr::bench {

// Opens the SQLite file as the named Qt connection.
inline QSqlDatabase OpenSqliteOrExit(const QString& connectionName, const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    db.setDatabaseName(path);
    if (!db.open()) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        std::exit(2);
    }
    return db;
}

// Runs a statement as a forward-only query.
inline QSqlQuery RunOrExit(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        std::fprintf(stderr, "query failed: %s\n", qPrintable(query.lastError().text()));
        std::exit(2);
    }
    return query;
}

} // namespace zr::bench
