// Keeps a 1,000,000-row, 3-column SQLite result in a TADOQuery and reports the memory it takes
// and the time to open it and to read every field as text.
//     bench_db_memory [ROWS]

#include "platform/db/TADOConnection.h"
#include "platform/db/TADOQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace zr;

namespace {

// Builds a table in a temporary database over one connection, then opens a single query on it and
// measures around that: resident memory before and after, the time to open, and the time to walk
// the records. Execute runs the statements that make the table, each in a query of its own that is
// gone before the first memory reading. The measured query stays alive until the report, which
// takes its counts and sizes from it.
void Execute(TADOConnection& connection, const QString& statement) {
    TADOQuery query;
    query.SetConnection(&connection);
    query.SQL().Add(statement);
    query.Open();
}

// The resident memory of the process in kB, where the system tells it (Linux).
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmRSS:   123456 kB" loses its 6-character label and the blanks around the
    // rest, and the part before the next space gives 123456.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.sqlite"));
    QFile(file).open(QIODevice::WriteOnly);

    TADOConnection connection;
    connection.SetConnectionString(QStringLiteral("Provider=SQLite;Data Source=\"%1\"").arg(file));
    connection.SetDefaultAccess(TConnectionAccess::ReadWrite); // the table is made here
    Execute(connection, QStringLiteral("CREATE TABLE t (id INTEGER, name TEXT, amount DOUBLE)"));
    // The recursion yields 1 before it tests the limit, so a count of 0 or less still gives one
    // row. Row 4 is 4, 'Customer 4', 5.0.
    Execute(connection, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                       "FROM n WHERE i < %1) INSERT INTO t SELECT i, "
                                       "'Customer ' || i, i * 1.25 FROM n")
                            .arg(rows));

    // Taken after the table is filled, so that what the connection and the inserts already hold
    // counts as baseline.
    const long before = ResidentKb();
    QElapsedTimer timer;
    timer.start();
    TADOQuery query;
    query.SetConnection(&connection);
    query.SQL().Add(QStringLiteral("SELECT id, name, amount FROM t"));
    query.Open();
    const qint64 openMs = timer.restart();
    const long after = ResidentKb();

    qsizetype characters = 0;
    for (query.First(); !query.Eof(); query.Next())
        for (int i = 0; i < query.FieldCount(); ++i)
            characters += query.Fields(i).AsString().size();
    const qint64 readMs = timer.elapsed();

    std::printf("rows %d, fields %d\n", query.RecordCount(), query.FieldCount());
    std::printf("kept result   %.1f MB (%.1f bytes per row)\n", query.ResultBytes() / 1e6,
                double(query.ResultBytes()) / double(query.RecordCount()));
    // ResidentKb answers -1 where it finds no figure; a difference with that would mean nothing.
    if (before >= 0 && after >= 0)
        std::printf("resident grew %.1f MB while opening\n", (after - before) / 1e3);
    std::printf("open          %lld ms\n", static_cast<long long>(openMs));
    std::printf("read as text  %lld ms (%lld characters)\n", static_cast<long long>(readMs),
                static_cast<long long>(characters));
    return 0;
}
