// Runs the statements of the grouped workload through TADOQuery and through SQLite's own
// interface, to show what the kept result adds to SQLite's work: one statement per customer
// for its orders and one per order for its lines, each with the parent's id in its text, every
// field read as text once. Both run inside one read transaction, as a report run does, and
// each runs twice.
//     bench_db_statements DB.sqlite    # a database of make_db.py grouped

#include "platform/db/TADOConnection.h"
#include "platform/db/TADOQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace zr;

namespace {

const char* const CustomersSql = "SELECT Id, Name FROM Customer ORDER BY Id";
const char* const OrdersSql =
    "SELECT Id, '', OrderDate, Total FROM Orders WHERE CustomerId = %1 ORDER BY Id";
const char* const LinesSql =
    "SELECT '', Article, Qty, Amount FROM OrderLine WHERE OrderId = %1 ORDER BY Id";

struct Counts {
    long Statements = 0;
    long Fields = 0;
};

// Opens a statement, reads every field of every record as text, and returns the first
// column's values (the ids of the orders and customers).
std::vector<qint64> ReadQuery(TADOQuery& query, const QString& statement, Counts& counts,
                              bool ids = true) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(statement);
    query.Open();
    std::vector<qint64> values;
    for (; !query.Eof(); query.Next()) {
        for (int i = 0; i < query.FieldCount(); ++i)
            counts.Fields += query.Fields(i).AsString().isEmpty() ? 0 : 1;
        if (ids)
            values.push_back(qint64(query.Fields(0).AsFloat()));
    }
    ++counts.Statements;
    return values;
}

Counts RunQueries(const QString& file) {
    TADOConnection connection;
    connection.SetConnectionString(QStringLiteral("Provider=SQLite;Data Source=\"%1\"").arg(file));
    connection.SetDefaultAccess(TConnectionAccess::ReadWrite); // the table is made here
    const TReadingScope reading(&connection);
    TADOQuery customers, orders, lines;
    for (TADOQuery* query : {&customers, &orders, &lines})
        query->SetConnection(&connection);
    Counts counts;
    for (qint64 customer : ReadQuery(customers, QString::fromLatin1(CustomersSql), counts))
        for (qint64 order : ReadQuery(orders, QString::fromLatin1(OrdersSql).arg(customer), counts))
            ReadQuery(lines, QString::fromLatin1(LinesSql).arg(order), counts, false);
    return counts;
}

std::vector<qint64> ReadSqlite(sqlite3* db, const QByteArray& statement, Counts& counts) {
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(db, statement.constData(), int(statement.size()), &prepared, nullptr);
    std::vector<qint64> ids;
    while (sqlite3_step(prepared) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(prepared); ++i)
            counts.Fields += sqlite3_column_bytes16(prepared, i) > 0 ? 1 : 0;
        ids.push_back(sqlite3_column_int64(prepared, 0));
    }
    sqlite3_finalize(prepared);
    ++counts.Statements;
    return ids;
}

Counts RunSqlite(const QString& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    Counts counts;
    for (qint64 customer : ReadSqlite(db, CustomersSql, counts))
        for (qint64 order :
             ReadSqlite(db, QString::fromLatin1(OrdersSql).arg(customer).toUtf8(), counts))
            ReadSqlite(db, QString::fromLatin1(LinesSql).arg(order).toUtf8(), counts);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return counts;
}

template <class Run> void Report(const char* name, Run run) {
    QElapsedTimer timer;
    timer.start();
    const Counts counts = run();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%-9s %ld statements, %ld fields with text: %.3f s, %.1f us a statement\n", name,
                counts.Statements, counts.Fields, seconds, seconds * 1e6 / counts.Statements);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DB.sqlite\n", argv[0]);
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    for (int round = 0; round < 2; ++round) { // in turn, so that neither has the cold start
        Report("TADOQuery", [&] { return RunQueries(file); });
        Report("SQLite", [&] { return RunSqlite(file); });
    }
}
