#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Runs stopped from outside while they write: what they leave, and how they end.
class ZReportStop : public ::testing::Test {
protected:
    QString Out(const QString& name) const { return folder_.filePath(name); }
    QStringList Files() const {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList Temporaries() const {
        return Files().filter(QRegularExpression(QStringLiteral("\\.zr-.*\\.tmp$")));
    }
    void WriteEarlier(const QString& name) const {
        QFile file(Out(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    QByteArray ReadAll(const QString& name) const {
        QFile file(Out(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool HoldsUnnamedFile(qint64 process) const {
        return HoldsUnnamedFileIn(process, folder_.path());
    }

    // Starts a long export to output (with program and arguments before the template, for a
    // run from a shell) and returns once it writes a file beside the output, or has ended.
    void StartLongExport(QProcess& process, const QString& output,
                         const QStringList& before = {}) const {
        QStringList arguments = before;
        arguments << BuildDir() + QStringLiteral("/app/zreport") << "export"
                  << DataPath("app/long.ini") << "-o" << output << "--dpi"
                  << "72"
                  << "--params"
                  << "1000000";
        process.start(arguments.takeFirst(), arguments);
        ASSERT_TRUE(process.waitForStarted());
        const QDeadlineTimer deadline(60000);
        const auto writing = [&] {
            return !Temporaries().isEmpty() || HoldsUnnamedFile(process.processId());
        };
        // Seen once is enough: a page file without a name gets one between the two looks.
        bool seen = false;
        while (!(seen = writing()) && process.state() == QProcess::Running &&
               !deadline.hasExpired())
            QThread::msleep(5);
        ASSERT_TRUE(seen) << "the run writes no file";
    }
    static void Send(const char* signal, qint64 process) {
        int status = -1;
        RunProgram("kill", {QStringLiteral("-%1").arg(signal), QString::number(process)}, &status);
        ASSERT_EQ(status, 0);
    }

    QTemporaryDir folder_;
};

// SIGINT, SIGTERM and SIGHUP remove the run's temporary files, and the run ends by the signal
// (130, 143 and 129 in a shell); the earlier output stays as it was.
TEST_F(ZReportStop, AStopRemovesTheTemporaryFilesAndEndsTheRunByItsSignal) {
    const struct {
        const char* name;
        int number;
        QString output;
        QStringList earlier;
    } signals_[] = {
        {"INT", SIGINT, "r.png", {"r-1.png", "r-2.png"}},
        {"TERM", SIGTERM, "r.svg", {"r.svg"}},
        {"HUP", SIGHUP, "r.pdf", {"r.pdf"}},
    };
    for (const auto& s : signals_) {
        SCOPED_TRACE(s.name);
        for (const QString& name : s.earlier)
            WriteEarlier(name);
        QProcess run;
        StartLongExport(run, Out(s.output));
        Send(s.name, run.processId());
        ASSERT_TRUE(run.waitForFinished(60000));
        EXPECT_EQ(run.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(run.exitCode(), s.number);
        EXPECT_EQ(Files(), s.earlier);
        for (const QString& name : s.earlier)
            EXPECT_EQ(ReadAll(name), "earlier") << name.toStdString();
        for (const QString& name : s.earlier)
            QFile::remove(Out(name));
    }
}

// A shell without job control starts a background job with SIGINT ignored: the run goes on,
// and a SIGTERM after it is what ends it.
TEST_F(ZReportStop, ASignalTheShellIgnoredStaysIgnored) {
    QProcess shell;
    StartLongExport(shell, Out("r.png"), {"sh", "-c", "\"$0\" \"$@\" & echo $!; wait $!; exit $?"});
    ASSERT_TRUE(shell.waitForReadyRead(10000));
    const qint64 run = shell.readLine().trimmed().toLongLong();
    ASSERT_GT(run, 0);
    Send("INT", run);
    Send("TERM", run); // pending together, SIGINT would come first
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 128 + SIGTERM);
    EXPECT_EQ(Files(), QStringList{});
}

// A document's file has no name until it is whole: a run killed outright while it writes
// one leaves nothing, and the earlier file stays.
TEST_F(ZReportStop, ARunKilledWhileItWritesADocumentLeavesNothing) {
    for (const QString output : {"r.pdf", "r.json"}) {
        SCOPED_TRACE(output.toStdString());
        WriteEarlier(output);
        QProcess killed;
        StartLongExport(killed, Out(output));
        Send("KILL", killed.processId());
        ASSERT_TRUE(killed.waitForFinished(60000));
        EXPECT_EQ(Files(), QStringList{output});
        EXPECT_EQ(ReadAll(output), "earlier");
        QFile::remove(Out(output));
    }
}

// A batch stopped or killed while its workers write takes the workers with it: they end at
// once, remove their temporary files and put nothing under a final name; the earlier file
// of a run stays.
TEST_F(ZReportStop, AStoppedBatchStopsItsWorkers) {
    const struct {
        const char* signal;
        QString pattern;
        QString earlier;
    } stops[] = {
        {"TERM", "r-{1}.pdf", "r-1000000.pdf"},
        {"KILL", "r-{1}.png", "r-1000000.png"},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.signal);
        WriteEarlier(stop.earlier);
        QProcess batch;
        batch.start(BuildDir() + QStringLiteral("/app/zreport"),
                    {"export", DataPath("app/long.ini"), "-o", Out(stop.pattern), "--dpi", "72",
                     "--each", "SELECT 1000000 UNION ALL SELECT 1000001", "-j", "2"});
        ASSERT_TRUE(batch.waitForStarted());
        QList<qint64> workers;
        const auto writing = [&] {
            workers = ChildProcesses(batch.processId());
            int busy = 0;
            for (const qint64 worker : workers)
                busy += HoldsUnnamedFile(worker) ? 1 : 0;
            return workers.size() == 2 && (busy == 2 || Temporaries().size() >= 2);
        };
        const QDeadlineTimer started(60000);
        bool seen = false; // once: what the workers write changes between two looks
        while (!(seen = writing()) && batch.state() == QProcess::Running && !started.hasExpired())
            QThread::msleep(5);
        ASSERT_TRUE(seen) << "the workers write no files";

        Send(stop.signal, batch.processId());
        ASSERT_TRUE(batch.waitForFinished(60000));
        const QDeadlineTimer stopped(60000);
        const auto allEnded = [&] {
            return std::all_of(workers.begin(), workers.end(), ProcessEnded);
        };
        while (!allEnded() && !stopped.hasExpired())
            QThread::msleep(5);
        EXPECT_TRUE(allEnded()) << "a worker goes on after its batch";
        EXPECT_EQ(Files(), QStringList{stop.earlier});
        EXPECT_EQ(ReadAll(stop.earlier), "earlier");
        QFile::remove(Out(stop.earlier));
    }
}

// A run killed outright leaves its temporary files; the next run of the same output removes
// them, but not those of a live process, another machine or another output.
TEST_F(ZReportStop, TheNextRunRemovesWhatAKilledRunLeft) {
    QProcess killed;
    StartLongExport(killed, Out("r.png"));
    Send("KILL", killed.processId());
    ASSERT_TRUE(killed.waitForFinished(60000));
    ASSERT_FALSE(Temporaries().isEmpty());

    QString host = QSysInfo::machineHostName();
    host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    const QString dead = QString::number(killed.processId());
    const QString alive = QString::number(QCoreApplication::applicationPid());
    const QStringList kept = {
        "r.png.zr-" + host + "-" + alive + "-1a2b.tmp",   // a run under way
        "r.png.zr-elsewhere-" + dead + "-1a2b.tmp",       // of another machine
        "q.png.zr-" + host + "-" + dead + "-1a2b.tmp",    // of another output
        "r.png.zr-" + host + "-" + dead + "-1a2b.tmp.bak" // no temporary file of ours
    };
    for (const QString& name : kept)
        WriteEarlier(name);
    WriteEarlier("r.pdf.zr-" + host + "-" + dead + "-zz9.tmp");

    for (const char* output : {"r.png", "r.pdf"}) {
        const ZReportRun next = RunZReport(
            {"export", DataPath("app/params.ini"), "-o", Out(output), "--params", "Visby;x;1"});
        ASSERT_EQ(next.ExitCode, 0) << next.Err.toStdString();
    }
    QStringList expected = kept + QStringList{"r.pdf", "r.png"};
    expected.sort();
    EXPECT_EQ(Files(), expected);
}

} // namespace
} // namespace zr::test
