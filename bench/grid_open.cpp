// "Kör" of SELECT * FROM a 6-column SQLite table in the main window: the time until the grid
// has painted its first rows and the peak memory, against TADOQuery opening and keeping the
// same result by itself. Each measurement runs in a process of its own, so that each peak is
// its own.
//     bench_grid_open [ROWS]            # 1,000,000 rows by default; three runs of each
//     bench_grid_open --query FILE      # one measurement (used by the above)
//     bench_grid_open --window FILE

#include "KundlistaPages.h"
#include "app/Unit1.h"
#include "platform/db/TADOConnection.h"
#include "platform/db/TADOQuery.h"
#include "print/zrprn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

using namespace zr;

namespace {

// Runs in two roles: called with a row count or nothing, main makes the database and starts its
// own program again for each measurement; called with a mode and a file, it measures once and
// prints one line. RunSelf splits that line into fields, which main picks by position for the
// table, so the printf of MeasureQuery and MeasureWindow must keep their three numbers in step
// with main. Both measurements run this same statement, which makes their ratios comparable.
const QString Statement = QStringLiteral("SELECT * FROM t");

void Execute(TADOConnection& connection, const QString& statement) {
    TADOQuery query;
    query.SetConnection(&connection);
    query.SQL().Add(statement);
    query.Open();
}

void MakeDatabase(const QString& file, long rows) {
    QFile(file).open(QIODevice::WriteOnly);
    TADOConnection connection;
    connection.SetConnectionString(QStringLiteral("Provider=SQLite;Data Source=\"%1\"").arg(file));
    Execute(connection, QStringLiteral("CREATE TABLE t (id INTEGER, name TEXT, city TEXT, "
                                       "amount DOUBLE, quantity INTEGER, since DATE)"));
    // Row 7 shows the pattern: 7 % 4 is 3, so its city is NULL, the amount is 8.75, the quantity 7
    // and the date 2000-01-08. Dates repeat after 9,000 rows.
    Execute(connection,
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < %1) INSERT INTO t SELECT i, 'Customer ' || i, "
                           "CASE i % 4 WHEN 0 THEN 'Göteborg' WHEN 1 THEN 'Umeå' WHEN 2 THEN "
                           "'Malmö' ELSE NULL END, i * 1.25, i % 1000, "
                           "date('2000-01-01', '+' || (i % 9000) || ' days') FROM n")
                .arg(rows));
}

// prints: open ms, result MB, peak above the start MB
int MeasureQuery(const QString& file) {
    TADOConnection connection;
    connection.SetConnectionString(QStringLiteral("Provider=SQLite;Data Source=\"%1\"").arg(file));
    // Connected before the baseline and the timer, so that only the query is measured.
    connection.Open();
    // VmHWM is the highest resident size so far and does not fall, so the later difference is how
    // far the query raised the peak.
    const double before = bench::MemoryMb("VmHWM:");
    QElapsedTimer timer;
    timer.start();
    TADOQuery query;
    query.SetConnection(&connection);
    query.SQL().Add(Statement);
    query.Open();
    const qint64 ms = timer.elapsed();
    std::printf("%lld %.1f %.1f\n", static_cast<long long>(ms), query.ResultBytes() / 1e6,
                bench::MemoryMb("VmHWM:") - before);
    return 0;
}

// prints: first rows ms, peak above the empty window MB, ms per page scrolled and painted
int MeasureWindow(const QString& file) {
    SetMessageHook([](const QString&) {});
    TForm1 form;
    form.show();
    // The window is worked through its widgets, found by object name. The names must match those
    // in TForm1, since findChild gives null for an unknown one and the result is used at once.
    auto* grid = form.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    form.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(1); // SQLite
    form.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(file);
    form.findChild<QAbstractButton*>(QStringLiteral("Button1"))->click();
    form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->setPlainText(Statement);
    // Painting the empty grid here keeps the cost of a first paint out of the measurement.
    grid->viewport()->repaint();
    QCoreApplication::processEvents();
    const double before = bench::MemoryMb("VmHWM:");

    QElapsedTimer timer;
    timer.start();
    form.findChild<QAbstractButton*>(QStringLiteral("Button2"))->click();
    QCoreApplication::processEvents();
    // repaint draws before it returns, where update would only queue the painting, so the timer
    // stops after the rows are drawn.
    grid->viewport()->repaint();
    const qint64 firstRowsMs = timer.elapsed();
    // Read before the scrolling below, which could raise the peak further.
    const double peak = bench::MemoryMb("VmHWM:");
    // Leaves without printing numbers, which main notices as too few fields.
    if (grid->model()->rowCount() == 0)
        return 2;

    constexpr int pages = 200;
    QScrollBar* bar = grid->verticalScrollBar();
    timer.restart();
    for (int i = 0; i < pages; ++i) {
        // Dividing first keeps the product within the range of the bar: a maximum of 999,960 gives
        // steps of 4,999 and a last position of 994,801. A maximum below 200 gives a step of 0, so
        // the bar stays at the top.
        bar->setValue(bar->maximum() / pages * i);
        grid->viewport()->repaint();
    }
    const double pageMs = double(timer.elapsed()) / pages;
    std::printf("%lld %.1f %.2f\n", static_cast<long long>(firstRowsMs), peak - before, pageMs);
    return 0;
}

// Waits without a time limit and returns only what the child wrote to standard output. The exit
// code is not passed on: a child that printed nothing gives a list with one empty string.
QStringList RunSelf(const QString& mode, const QString& file) {
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {mode, file});
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified().split(u' ');
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication, which picks the platform when it is constructed. The
    // child processes inherit it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == u"--query")
        return MeasureQuery(args[2]);
    if (args.size() == 3 && args[1] == u"--window")
        return MeasureWindow(args[2]);

    const long rows = args.size() > 1 ? args[1].toLong() : 1000000;
    // The folder is deleted when main returns; the children are done by then, because RunSelf
    // waits for each.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grid.sqlite"));
    MakeDatabase(file, rows);
    std::printf("%ld rows, 6 columns: %s\n", rows, qPrintable(Statement));
    std::printf("run  open ms  result MB  open peak MB  first rows ms  ratio  window peak MB  "
                "ratio  ms/page\n");
    for (int run = 1; run <= 3; ++run) {
        const QStringList q = RunSelf(QStringLiteral("--query"), file);
        const QStringList w = RunSelf(QStringLiteral("--window"), file);
        if (q.size() < 3 || w.size() < 3) {
            std::fprintf(stderr, "a measurement failed\n");
            return 2;
        }
        // The first ratio is window time to query time, so 600 ms against 400 ms prints 1.50. The
        // second sets the window's peak against the size of the kept result, q[1], not against the
        // query's own peak in q[2].
        std::printf("%3d  %7s  %9s  %12s  %13s  %5.2f  %14s  %5.2f  %7s\n", run, qPrintable(q[0]),
                    qPrintable(q[1]), qPrintable(q[2]), qPrintable(w[0]),
                    w[0].toDouble() / q[0].toDouble(), qPrintable(w[1]),
                    w[1].toDouble() / q[1].toDouble(), qPrintable(w[2]));
    }
    return 0;
}
