/*
 * Runs the built zreport program on many rows and judges it by what it leaves behind: exit code,
 * standard error, the files in the output folder, the pages and text of the PDFs, and the manifest
 * with one JSON line for each run. Every ZReportBatch test gets a temporary folder of its own with
 * a demo database and an empty folder "out", so the tests share no files. Most of them start the
 * program through Batch; those that kill a process start it themselves. The last suite repeats the
 * main check against database servers named by environment variables.
 */
#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// The manifest's lines as JSON objects.
QList<QJsonObject> Manifest(const QString& path) {
    // A manifest that cannot be opened gives an empty list, so callers notice it by the number of
    // lines they expect.
    QFile file(path);
    QList<QJsonObject> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    // The split leaves an empty piece after the last line feed, which is no run. A line that is
    // not JSON becomes an empty object, whose status then matches none of the expected words.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    return lines;
}

// export --each on the demo database and on files of rows: real runs of the program.
class ZReportBatch : public ::testing::Test {
protected:
    // A missing tool skips the test, while a folder or database that cannot be made fails it. In
    // both cases the body of the test does not run.
    void SetUp() override {
        if (!HaveProgram("pdftotext") || !HaveProgram("sqlite3"))
            GTEST_SKIP() << "poppler-utils or sqlite3 are not installed";
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkdir("out"));
        database_ = folder_.filePath("demo.sqlite");
        ASSERT_TRUE(BuildDemoDatabase(database_));
    }
    // Without a name this is the path of the output folder itself.
    QString Out(const QString& name = {}) const { return folder_.filePath("out/" + name); }
    // Hidden files are included, so that an output with a leading dot would be seen. A temporary
    // name that goes on after ".pdf" does not match, so the loops that wait for outputs do not
    // count it.
    QStringList Outputs() const {
        return QDir(Out()).entryList({"*.pdf"}, QDir::Files | QDir::Hidden, QDir::Name);
    }
    // There is one rows.csv in each folder, and a second call overwrites it: the run that reads
    // the first rows must have ended by then. The file is closed, and thereby written out, on
    // return.
    QString WriteRows(const QByteArray& text) const {
        const QString path = folder_.filePath("rows.csv");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    // The common part of the command lines: an export of the fixture from the demo database at 72
    // dpi, with the options of the test last.
    ZReportRun Batch(const QString& fixture, const QStringList& more) const {
        return RunZReport(QStringList{"export", DataPath("app/" + fixture), "--connect",
                                      SqliteConnection(database_), "--dpi", "72"} +
                          more);
    }

    QTemporaryDir folder_;
    QString database_;
};

// The first column is the number of pages the template prints and the second the name on them:
// customer 1 gets 1 % 3 + 1 = 2 pages, customer 3 gets 1.
TEST_F(ZReportBatch, EachCustomersFileHoldsItsPagesAndNoOthers) {
    const QString manifest = folder_.filePath("runs.jsonl");
    const ZReportRun run =
        Batch("batch.ini", {"--each",
                            "SELECT CustomerId % 3 + 1, Name FROM Customer ORDER BY "
                            "CustomerId",
                            "-o", Out("{n}-{2}.pdf"), "-j", "3", "--manifest", manifest});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // The names are read past the program, in the same order as the statement gives them, so
    // names[i] belongs to run i + 1.
    const QStringList names = RunProgram("sqlite3", {database_, "SELECT Name FROM Customer ORDER "
                                                                "BY CustomerId"})
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(names.size(), 13);
    EXPECT_EQ(Outputs().size(), 13);
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        // With 13 runs {n} has two digits, so the first file begins with "01-".
        const QString path =
            Out(QStringLiteral("%1-%2.pdf").arg(i + 1, 2, 10, QChar(u'0')).arg(names[i]));
        // This relies on the demo database numbering its customers from 1 without gaps.
        const int customerId = i + 1;
        EXPECT_EQ(PdfPageCount(path), customerId % 3 + 1);
        const QString text = PdfText(path);
        // Each file is searched for all the names, so a page that landed in another customer's
        // file shows up. The line feed keeps a name from matching a longer one that begins with
        // it.
        for (const QString& name : names)
            EXPECT_EQ(text.contains("kund " + name + "\n"), name == names[i]);
    }
    const QList<QJsonObject> lines = Manifest(manifest);
    ASSERT_EQ(lines.size(), 13);
    // Three jobs may finish in any order, so the numbers are collected in a set: 13 lines with 13
    // different numbers leave no run out and none twice.
    QSet<int> numbers;
    for (const QJsonObject& line : lines) {
        EXPECT_EQ(line["status"].toString(), "done");
        numbers << line["number"].toInt();
    }
    EXPECT_EQ(numbers.size(), 13);
}

// A run after others, in the same process, prints what a fresh export of its row prints.
TEST_F(ZReportBatch, EachRunIsAFreshExportOfItsRow) {
    // The row with three pages comes first, so anything it left behind could show in the shorter
    // runs after it.
    const QString rows = WriteRows("3,C\n1,A\n2,B\n");
    for (const char* format : {"pdf", "json"})
        for (const char* jobs : {"1", "2"}) {
            SCOPED_TRACE(std::string(format) + " -j " + jobs);
            const QString extension = QString::fromUtf8(format);
            const ZReportRun run = Batch(
                "batch.ini", {"--each-file", rows, "-o", Out("{2}." + extension), "-j", jobs});
            ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
            // Each text is one row written as parameters: "3;C" is the row 3,C, and its last
            // letter names the file the batch wrote.
            for (const QString& params : QStringList{"1;A", "2;B", "3;C"}) {
                const QString fresh = Out("fresh." + extension);
                ASSERT_EQ(Batch("batch.ini", {"--params", params, "-o", fresh}).ExitCode, 0);
                QFile batch(Out(params.right(1) + "." + extension));
                QFile alone(fresh);
                ASSERT_TRUE(batch.open(QIODevice::ReadOnly) && alone.open(QIODevice::ReadOnly));
                // The files must be equal byte for byte, so the output may hold nothing that
                // differs between two runs, such as the time. Comparing inside EXPECT_TRUE keeps a
                // failure from printing both documents.
                EXPECT_TRUE(batch.readAll() == alone.readAll()) << params.toStdString();
            }
        }
}

// A run that moves its items and stops half-way, with its document and its row stream open,
// leaves nothing to the runs after it in the same process: each prints what a fresh export of
// its row prints.
TEST_F(ZReportBatch, ARunLeavesNothingToTheNext) {
    // The middle row, with 70 where the others have 1000, is the run that fails. It has one good
    // run before it and one after it.
    const QString rows = WriteRows("2,B,1000\n3,C,70\n1,A,1000\n");
    for (const char* format : {"pdf", "json"}) {
        SCOPED_TRACE(format);
        const QString extension = QString::fromUtf8(format);
        const QString manifest = folder_.filePath(extension + ".jsonl");
        const ZReportRun run =
            Batch("batchstate.ini", {"--each-file", rows, "-o", Out("{2}." + extension), "-j", "1",
                                     "--manifest", manifest});
        EXPECT_EQ(run.ExitCode, 1) << run.Err.toStdString();
        const QList<QJsonObject> lines = Manifest(manifest);
        // With one job the manifest follows the order of the rows, so lines[1] is the run of C.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[1]["status"].toString(), "failed");
        for (const QString& params : QStringList{"2;B;1000", "1;A;1000"}) {
            const QString fresh = Out("fresh." + extension);
            ASSERT_EQ(Batch("batchstate.ini", {"--params", params, "-o", fresh}).ExitCode, 0);
            // Section 1 is the second parameter: "2;B;1000" gives B, the name the pattern used for
            // this row.
            QFile batch(Out(params.section(u';', 1, 1) + "." + extension));
            QFile alone(fresh);
            ASSERT_TRUE(batch.open(QIODevice::ReadOnly) && alone.open(QIODevice::ReadOnly));
            EXPECT_TRUE(batch.readAll() == alone.readAll()) << params.toStdString();
        }
    }
}

TEST_F(ZReportBatch, ShardsTogetherRunEveryRowOnce) {
    // The numbers are those of the rows in the whole statement, not within a shard. That is why
    // three shards can write {n}.pdf into one folder without meeting.
    QList<int> numbers;
    for (const char* shard : {"0/3", "1/3", "2/3"}) {
        // The character before the slash names the manifest, so each shard has its own.
        const QString manifest = folder_.filePath(QStringLiteral("shard%1.jsonl").arg(shard[0]));
        const ZReportRun run = Batch(
            "batch.ini", {"--each", "SELECT 1, Name FROM Customer ORDER BY CustomerId", "-o",
                          Out("{n}.pdf"), "--shard", shard, "--manifest", manifest, "-j", "2"});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        // Nothing is expected on standard error because the statement is ordered; without ORDER BY
        // a shard gives a warning.
        EXPECT_EQ(run.Err, "");
        for (const QJsonObject& line : Manifest(manifest))
            numbers << line["number"].toInt();
    }
    // The shards ran one after another, so the numbers arrive in groups. Sorted, they equal 1 to
    // 13 only if no row is missing and none came twice.
    std::sort(numbers.begin(), numbers.end());
    QList<int> all;
    for (int n = 1; n <= 13; ++n)
        all << n;
    EXPECT_EQ(numbers, all);
    EXPECT_EQ(Outputs().size(), 13);
}

// DELETE with RETURNING gives rows just as a query does, so having a result is not enough to be
// accepted. The refusal is the database's own, and the count afterwards shows that all 13
// customers are still there.
TEST_F(ZReportBatch, TheStatementOnlyReads) {
    const ZReportRun run =
        Batch("names.ini", {"--each", "DELETE FROM Customer RETURNING Name", "-o", Out("{1}.pdf")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains("readonly database")) << run.Err.toStdString();
    EXPECT_EQ(RunProgram("sqlite3", {database_, "SELECT count(*) FROM Customer"}), "13\n");
    EXPECT_EQ(Outputs(), QStringList());
}

// Without an order the database may hand each shard the rows in a different sequence, and a row
// could then fall into two shards or none. The program warns and still does the work.
TEST_F(ZReportBatch, AShardOfAnUnorderedStatementWarns) {
    const ZReportRun run = Batch("batch.ini", {"--each", "SELECT 1, Name FROM Customer", "-o",
                                               Out("{2}.pdf"), "--shard", "0/2"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("has no ORDER BY")) << run.Err.toStdString();
}

TEST_F(ZReportBatch, HostileValuesStaySingleNamesInTheFolder) {
    const QString rows =
        WriteRows("../up\n/abs/path\n\"two\nlines\"\n" + QByteArray(300, 'x') + "\nCON\n.hidden\n");
    const ZReportRun run = RunZReport({"export", DataPath("app/names.ini"), "--each-file", rows,
                                       "-o", Out("{1}.pdf"), "--dpi", "72", "-j", "2"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // Six rows give six files directly in the folder: "../up" becomes "_._up", and the 300 letters
    // are cut to 200 before the extension.
    EXPECT_EQ(Outputs(), (QStringList{"CON_.pdf", "_._up.pdf", "_abs_path.pdf", "_hidden.pdf",
                                      "two_lines.pdf", QString(200, u'x') + ".pdf"}));
    // The folder above holds just what SetUp and WriteRows put there, so no value led a file out
    // of "out".
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"demo.sqlite", "out", "rows.csv"}));
}

// Anna and anna are different names here but one file where case is ignored, and they count as a
// clash. All rows are compared first: Bo, who clashes with nobody, gets no file either.
TEST_F(ZReportBatch, AClashIsRefusedBeforeAnyFileIsWritten) {
    const ZReportRun run = Batch(
        "batch.ini", {"--each-file", WriteRows("1,Anna\n1,Bo\n1,anna\n"), "-o", Out("{2}.pdf")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains("run 1 (1, Anna) writes \"" + Out("Anna.pdf") +
                                 "\"; run 3 (1, anna) writes \"" + Out("anna.pdf") + "\""))
        << run.Err.toStdString();
    EXPECT_EQ(Outputs(), QStringList());

    // A folder that every run would miss is said once, before the runs.
    const ZReportRun missing = Batch(
        "batch.ini", {"--each-file", WriteRows("1,Anna\n1,Bo\n"), "-o", Out("missing/{2}.pdf")});
    EXPECT_EQ(missing.ExitCode, 1);
    // The whole of standard error is compared, so two rows must give one message. It shows the
    // pattern rather than the path of a run.
    EXPECT_EQ(missing.Err, "Print error: Cannot write \"" + Out("missing/{2}.pdf") +
                               "\": the folder \"" + Out("missing") + "\" does not exist\n");
}

TEST_F(ZReportBatch, AFailingRunLeavesTheOthersDoneAndSaysWhich) {
    // These files stand where the failing run and the combined document would write. Their content
    // is checked again at the end, to show that a failure replaces neither.
    for (const QString& earlier : {Out("2.pdf"), Out("all.pdf")}) {
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    // The second row is not a date and fails on page 2 of its run; the rows around it print two
    // pages each.
    const QString rows = WriteRows("2024-01-31\ninget datum\n2024-02-29\n");
    const QString manifest = folder_.filePath("runs.jsonl");
    const ZReportRun run = Batch("batchdate.ini", {"--each-file", rows, "-o", Out("{n}.pdf"), "-j",
                                                   "2", "--manifest", manifest});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains("1 of 3 runs failed:\n  run 2 (inget datum), " + Out("2.pdf") +
                                 ":\n    Print error: 'inget datum' is not a valid date"))
        << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("The pages printed before the error are in \"" +
                                 Out("2.partial.pdf") + "\""))
        << run.Err.toStdString();
    EXPECT_EQ(PdfPageCount(Out("1.pdf")), 2);
    EXPECT_EQ(PdfPageCount(Out("3.pdf")), 2);
    EXPECT_EQ(PdfPageCount(Out("2.partial.pdf")), 2); // page 2 up to the error
    // Two jobs may finish in either order, so the statuses are looked up by run number and not by
    // line.
    QMap<int, QString> status;
    for (const QJsonObject& line : Manifest(manifest)) {
        status[line["number"].toInt()] = line["status"].toString();
        // The manifest lists the partial file of the failed run; the other runs have an empty
        // list.
        EXPECT_EQ(line["partial"].toArray().size(), line["number"].toInt() == 2 ? 1 : 0);
    }
    EXPECT_EQ(status, (QMap<int, QString>{{1, "done"}, {2, "failed"}, {3, "done"}}));

    // One document of all runs becomes the partial one; the earlier document stays.
    const ZReportRun combined = Batch("batchdate.ini", {"--each-file", rows, "-o", Out("all.pdf")});
    EXPECT_EQ(combined.ExitCode, 1);
    EXPECT_TRUE(combined.Err.contains("The pages printed before the error are in \"" +
                                      Out("all.partial.pdf") + "\""))
        << combined.Err.toStdString();
    // The run after the failed one is still printed into the document, or there would be four
    // pages.
    EXPECT_EQ(PdfPageCount(Out("all.partial.pdf")), 6); // two of each run
    for (const QString& earlier : {Out("2.pdf"), Out("all.pdf")}) {
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "earlier");
    }
}

// A failing run that wrote no pages leaves no partial file, and an earlier one of its name goes,
// so that it is not taken for this run's; the same for one document of all runs.
TEST_F(ZReportBatch, AFailingRunWithoutPagesLeavesNoEarlierPartialFile) {
    // Files of an earlier failure, one under the name of the run that fails below and one under
    // that of the combined document.
    for (const QString& earlier : {Out("2.partial.pdf"), Out("all.partial.pdf")}) {
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    const QString rows = WriteRows("2024-01-31\ninget datum\n2024-02-29\n");
    // No run has a ninth page, so "--pages 9" leaves nothing to write and the failure has no pages
    // to keep.
    const ZReportRun each =
        Batch("batchdate.ini", {"--each-file", rows, "-o", Out("{n}.pdf"), "--pages", "9"});
    EXPECT_EQ(each.ExitCode, 1);
    EXPECT_FALSE(each.Err.contains(u"partial")) << each.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Out("2.partial.pdf")));
    // This name belongs to all.pdf, which the runs of {n}.pdf do not write. It stays until the
    // combined export below removes it.
    EXPECT_TRUE(QFile::exists(Out("all.partial.pdf")));

    const ZReportRun combined =
        Batch("batchdate.ini", {"--each-file", rows, "-o", Out("all.pdf"), "--pages", "9"});
    EXPECT_EQ(combined.ExitCode, 1);
    EXPECT_FALSE(combined.Err.contains(u".partial")) << combined.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Out("all.partial.pdf")));
}

// Each run removes what earlier runs left under its own names, in workers and in this process,
// as a single export does: a set of more pages, a partial file or set; the files of other
// names stay.
TEST_F(ZReportBatch, EachRunRemovesWhatEarlierRunsLeftUnderItsNames) {
    // In the first case A-1 and A-2 go as pages of an earlier set of A.svg, while A-2024 does not
    // follow on them and stays. In the second B.partial-1.pdf stays, as a PDF is not written as a
    // numbered set. C is no row in either case, so its files are left alone.
    const struct {
        const char* jobs;
        const char* pattern;
        QStringList earlier;
        QStringList after;
    } cases[] = {
        {"2",
         "{2}.svg",
         {"A-1.svg", "A-2.svg", "A-2024.svg", "A.partial-1.svg", "B.partial.svg", "C-1.svg"},
         {"A-2024.svg", "A.svg", "B.svg", "C-1.svg"}},
        {"1",
         "{2}.pdf",
         {"A.partial.pdf", "B.partial-1.pdf", "C.partial.pdf"},
         {"A.pdf", "B.partial-1.pdf", "B.pdf", "C.partial.pdf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // Both cases use the same letters, so the folder is emptied to keep the first one's files
        // out of the second's listing.
        QDir(Out()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Out()));
        for (const QString& name : c.earlier) {
            QFile file(Out(name));
            // Opening for writing is enough to create the file; it stays empty, as only its name
            // matters.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const ZReportRun run = Batch("batch.ini", {"--each-file", WriteRows("1,A\n1,B\n"), "-o",
                                                   Out(c.pattern), "-j", c.jobs});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        EXPECT_EQ(QDir(Out()).entryList(QDir::Files, QDir::Name), c.after);
    }
}

TEST_F(ZReportBatch, SkipExistingResumesAKilledBatchWithoutRedoingOrLosingARun) {
    constexpr int rows = 300;
    // The statement counts from 1 to 300, and each row prints one page into a file named by its
    // count. The order is fixed, so the second process sees the same rows with the same numbers.
    const QStringList arguments = {
        "export",
        DataPath("app/batch.ini"),
        "--connect",
        SqliteConnection(database_),
        "--each",
        QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                       "FROM n WHERE x < %1) SELECT 1, x FROM n ORDER BY x")
            .arg(rows),
        "-o",
        Out("{2}.pdf"),
        "-j",
        "1"};
    // Started directly and not through RunZReport, as the test needs the process while it is still
    // running.
    QProcess first;
    first.start(BuildDir() + "/app/zreport", arguments);
    ASSERT_TRUE(first.waitForStarted());
    QElapsedTimer timer;
    timer.start();
    // Waits until 20 files are there, for a minute at most; if the time runs out, the check after
    // the kill fails.
    while (Outputs().size() < 20 && timer.elapsed() < 60000)
        QThread::msleep(5);
    // On Unix this is SIGKILL, which a process cannot catch, so the program gets no chance to tidy
    // up.
    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    // Listed after the process has ended; taken earlier, the list could lack a file finished in
    // between.
    const QStringList before = Outputs();
    ASSERT_GE(before.size(), 20);
    // A batch that had finished would leave nothing to resume, and the rest of the test would
    // prove nothing.
    ASSERT_LT(before.size(), rows) << "the batch ended before the kill";
    for (const QString& name : before) // whole files, never half ones
        ASSERT_EQ(PdfPageCount(Out(name)), 1) << name.toStdString();

    const QString manifest = folder_.filePath("resumed.jsonl");
    const ZReportRun resumed =
        RunZReport(arguments + QStringList{"--skip-existing", "--manifest", manifest, "-j", "3"});
    ASSERT_EQ(resumed.ExitCode, 0) << resumed.Err.toStdString();
    EXPECT_EQ(Outputs().size(), rows);
    int skipped = 0;
    const QList<QJsonObject> lines = Manifest(manifest);
    EXPECT_EQ(lines.size(), rows);
    for (const QJsonObject& line : lines) {
        // The second value of the row is what {2} put in the file name, so it tells whether this
        // run's file existed before.
        const QString name = line["values"].toArray().at(1).toString() + ".pdf";
        const bool existed = before.contains(name);
        EXPECT_EQ(line["status"].toString(), existed ? "skipped" : "done") << name.toStdString();
        skipped += existed ? 1 : 0;
    }
    // Every file from before the kill must be matched by a skipped run, so none of them was
    // printed again.
    EXPECT_EQ(skipped, before.size());
}

// A worker process killed in the middle of a batch fails the run it had; another worker takes
// its place and the batch goes on.
TEST_F(ZReportBatch, AKilledWorkerFailsOnlyItsRun) {
    constexpr int rows = 200;
    const QString manifest = folder_.filePath("runs.jsonl");
    QProcess batch;
    batch.start(BuildDir() + "/app/zreport",
                {"export", DataPath("app/batch.ini"), "--connect", SqliteConnection(database_),
                 "--each",
                 QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                                "WHERE x < %1) SELECT 1, x FROM n ORDER BY x")
                     .arg(rows),
                 "-o", Out("{2}.pdf"), "-j", "2", "--manifest", manifest});
    ASSERT_TRUE(batch.waitForStarted());
    QElapsedTimer timer;
    timer.start();
    // The kill below has to hit a batch at work: ten files show that the workers are printing, and
    // most of the 200 rows are still to come.
    while (Outputs().size() < 10 && timer.elapsed() < 60000)
        QThread::msleep(5);
    // Linux lists the child processes of a thread in this file. The main thread has the number of
    // its process, so %1 fills both places.
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(batch.processId()));
    ASSERT_TRUE(children.open(QIODevice::ReadOnly));
    const QList<QByteArray> workers = children.readAll().trimmed().split(' ');
    // Two jobs mean two worker processes, and the batch has no other children at this point.
    ASSERT_EQ(workers.size(), 2);
    ASSERT_EQ(RunProgram("kill", {"-KILL", QString::fromLatin1(workers[0])}), "");
    ASSERT_TRUE(batch.waitForFinished(120000));
    EXPECT_EQ(batch.exitCode(), 1);
    EXPECT_TRUE(batch.readAllStandardError().contains("the worker process crashed"));
    int failed = 0;
    const QList<QJsonObject> lines = Manifest(manifest);
    // The run that the killed worker held has its line too, so the manifest still covers every
    // row.
    EXPECT_EQ(lines.size(), rows);
    for (const QJsonObject& line : lines) {
        const bool done = line["status"].toString() == "done";
        failed += done ? 0 : 1;
        // A run reported as done must have a complete file, whichever worker printed it.
        if (done) {
            EXPECT_EQ(PdfPageCount(line["output"].toString()), 1);
        }
    }
    EXPECT_EQ(failed, 1);
}

// The folder is listed once for the whole batch, and each run still removes what a killed
// process left of its own output, and only that.
TEST_F(ZReportBatch, EachRunRemovesTheLeftoversOfItsOwnOutput) {
    QProcess gone;
    gone.start("true", {});
    ASSERT_TRUE(gone.waitForFinished());
    // The host name is a part of the leftover's name, with each character outside the set turned
    // into "_": "my host" becomes "my_host". No % can remain, so the chained arg calls below
    // cannot take a piece of it for a place marker.
    QString host = QSysInfo::machineHostName();
    host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    const QString dead = QStringLiteral(".zr-%1-%2-1a2b.tmp").arg(host).arg(gone.processId());
    for (const char* name : {"A.pdf", "B.pdf", "C.pdf"}) {
        QFile leftover(Out(name + dead));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    }
    const ZReportRun run =
        Batch("batch.ini", {"--each-file", WriteRows("1,A\n1,B\n"), "-o", Out("{2}.pdf")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // A and B are outputs of this batch, so their leftovers are gone. No run writes C.pdf, and its
    // leftover stays although it looks just the same.
    EXPECT_EQ(QDir(Out()).entryList(QDir::Files, QDir::Name),
              (QStringList{"A.pdf", "B.pdf", "C.pdf" + dead}));
}

TEST_F(ZReportBatch, ADocumentOfAllRunsNumbersEachRunsPagesOnItsOwn) {
    const ZReportRun run = Batch("batch.ini", {"--each-file", WriteRows("1,A\n2,B\n3,C\n"), "-o",
                                               Out("all.pdf"), "-j", "4"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(Outputs(), QStringList{"all.pdf"});
    // The rows ask for 1, 2 and 3 pages, together 6.
    EXPECT_EQ(PdfPageCount(Out("all.pdf")), 6);
    const QString text = PdfText(Out("all.pdf"));
    // The page texts are collected in document order. Both the number and the total start afresh
    // with each run, so the second page of the document is "Sida 1 av 2" and not 2 of 6.
    QStringList numbers;
    for (const QRegularExpressionMatch& match :
         QRegularExpression("Sida \\d av \\d").globalMatch(text))
        numbers << match.captured();
    EXPECT_EQ(numbers, (QStringList{"Sida 1 av 1", "Sida 1 av 2", "Sida 2 av 2", "Sida 1 av 3",
                                    "Sida 2 av 3", "Sida 3 av 3"}));
    // The runs stand in the order of the rows, even with four jobs asked for.
    EXPECT_LT(text.indexOf("Kund A"), text.indexOf("Kund B"));
    EXPECT_LT(text.indexOf("Kund B"), text.indexOf("Kund C"));

    // No rows write no document, not even an empty one.
    const ZReportRun none =
        Batch("batch.ini", {"--each-file", WriteRows(""), "-o", Out("none.pdf")});
    EXPECT_EQ(none.ExitCode, 0) << none.Err.toStdString();
    EXPECT_EQ(none.Err, "zreport: no rows: nothing to run\n");
    EXPECT_EQ(Outputs(), QStringList{"all.pdf"});
}

TEST_F(ZReportBatch, CheckFitsTheStatementsColumnsToTheParameters) {
    // The list ends with --each, so each check below adds its statement as the value of that
    // option.
    const QStringList check = {"check", DataPath("app/batch.ini"), "--connect",
                               SqliteConnection(database_), "--each"};
    // One column fills :PARA1 and leaves :PARA2, which the template uses, without a value. The
    // finding is on standard output, as the result of the check.
    const ZReportRun tooFew = RunZReport(check + QStringList{"SELECT 1 ORDER BY 1"});
    EXPECT_EQ(tooFew.ExitCode, 1);
    EXPECT_TRUE(tooFew.Out.contains(":PARA2 has no value: the parameters give 1"))
        << tooFew.Out.toStdString();
    // A warning alone leaves the exit code at 0, in contrast to the missing value above.
    const ZReportRun fits = RunZReport(check + QStringList{"SELECT 1, Name FROM Customer"});
    EXPECT_EQ(fits.ExitCode, 0) << fits.Out.toStdString();
    EXPECT_TRUE(fits.Out.contains("--each: warning: the --each statement has no ORDER BY"))
        << fits.Out.toStdString();
    // The rows of a file are held to the same rule: one field in each row leaves :PARA2 empty.
    const ZReportRun fromFile =
        RunZReport({"check", DataPath("app/batch.ini"), "--each-file", WriteRows("1\n2\n")});
    EXPECT_EQ(fromFile.ExitCode, 1);
    EXPECT_TRUE(fromFile.Out.contains(":PARA2 has no value: the parameters give 1"))
        << fromFile.Out.toStdString();
    // A statement the database cannot prepare is reported as a finding of the check, under the
    // name of its option.
    const ZReportRun broken = RunZReport(check + QStringList{"SELECT FROM nowhere"});
    EXPECT_EQ(broken.ExitCode, 1);
    EXPECT_TRUE(broken.Out.contains("--each: the statement does not prepare"))
        << broken.Out.toStdString();
}

// The same batch on the database servers that tools/test starts.
class ZReportServerBatch : public ::testing::TestWithParam<const char*> {};

TEST_P(ZReportServerBatch, EachRowsFileHoldsItsPagesAndShardsPartitionTheRows) {
    // The parameter is the name of a variable, and the variable holds the connection string. Where
    // it is unset or empty the test is skipped, so the suite also passes without a server.
    const QString connection = qEnvironmentVariable(GetParam());
    if (connection.isEmpty())
        GTEST_SKIP() << GetParam() << " is not set: the database service is not running";
    if (!HaveProgram("pdftotext"))
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir folder;
    // Odd rows get two pages and even rows one: K1 has 1 % 2 + 1 = 2. generate_series is a
    // PostgreSQL function, so both connections must lead to a server that knows it.
    const QString each = "SELECT n % 2 + 1, 'K' || n FROM generate_series(1, 7) AS n ORDER BY n";
    QList<int> numbers;
    for (const char* shard : {"0/3", "1/3", "2/3"}) {
        // All three shards use this one path, and each manifest is read before the next shard
        // starts. If a shard added to the old file instead of replacing it, numbers would repeat
        // and the comparison below would fail.
        const QString manifest = folder.filePath("runs.jsonl");
        const ZReportRun run =
            RunZReport({"export", DataPath("app/batch.ini"), "--connect", connection, "--each",
                        each, "-o", folder.filePath("{2}.pdf"), "--shard", shard, "--manifest",
                        manifest, "--dpi", "72", "-j", "2"});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        for (const QJsonObject& line : Manifest(manifest))
            numbers << line["number"].toInt();
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    // The shards wrote into one folder, so all seven files are there to be checked after the last
    // of them.
    for (int n = 1; n <= 7; ++n) {
        const QString path = folder.filePath(QStringLiteral("K%1.pdf").arg(n));
        EXPECT_EQ(PdfPageCount(path), n % 2 + 1);
        const QString text = PdfText(path);
        for (int other = 1; other <= 7; ++other)
            EXPECT_EQ(text.contains(QStringLiteral("kund K%1\n").arg(other)), other == n);
    }
}

// The name generator cuts "ZR_" off, which gives the tests the endings PG_CONNECT and
// ODBC_CONNECT. GoogleTest needs such names to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Servers, ZReportServerBatch,
                         ::testing::Values("ZR_PG_CONNECT", "ZR_ODBC_CONNECT"),
                         [](const auto& info) { return std::string(info.param).substr(3); });

} // namespace
} // namespace zr::test
