/*
 * Runs zreport and helper programs for the tests, and reads the state of other processes from
 * /proc. Failures come back as values, such as -1, false or an empty list, so the caller has to
 * check them. The /proc helpers see a single moment: a test that waits for a change has to ask
 * again.
 */
#include "ZReportProcess.h"

#include "tests/support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>

namespace zr::test {

ZReportRun RunZReport(const QStringList& arguments, const QString& workingDirectory,
                      const QStringList& environment) {
    QProcess process;
    // As from a service or cron, without a runtime folder: Qt's warning about it must not
    // reach standard error, which the tests read.
    QProcessEnvironment processEnvironment = QProcessEnvironment::systemEnvironment();
    processEnvironment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // English whatever the desktop's language, unless the test chooses.
    processEnvironment.insert(QStringLiteral("ZREPORT_LANGUAGE"), QStringLiteral("en"));
    // Inserted after the defaults, so an entry can replace ZREPORT_LANGUAGE. Only the first =
    // divides it: A=b=c sets A to b=c.
    for (const QString& entry : environment)
        processEnvironment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    process.setProcessEnvironment(processEnvironment);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(BuildDir() + QStringLiteral("/app/zreport"), arguments);
    ZReportRun run;
    // Also false when the program could not be started; the run then goes back as it was
    // initialized, with no output read.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        run.ExitCode = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString PdfText(const QString& path) {
    return RunProgram(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

int PdfPageCount(const QString& path) {
    int exitCode = -1;
    const QString info = RunProgram(QStringLiteral("pdfinfo"), {path}, &exitCode);
    // Multiline mode lets ^ and $ match at each line, so the Pages line is found among the others.
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption)
                           .match(info);
    return exitCode == 0 && match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString SqliteConnection(const QString& path) {
    return QStringLiteral("Provider=SQLite;Data Source=") + path;
}

bool BuildDemoDatabase(const QString& path) {
    QProcess sqlite;
    sqlite.setStandardInputFile(SourceDir() + QStringLiteral("/examples/demo.sql"));
    sqlite.start(QStringLiteral("sqlite3"), {path});
    return sqlite.waitForFinished(60000) && sqlite.exitStatus() == QProcess::NormalExit &&
           sqlite.exitCode() == 0;
}

// Gives the children started by the main thread, whose task number is the process number; those of
// other threads are not listed.
QList<qint64> ChildProcesses(qint64 process) {
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(process));
    QList<qint64> found;
    if (children.open(QIODevice::ReadOnly))
        for (const QByteArray& child : children.readAll().simplified().split(' '))
            if (!child.isEmpty())
                found << child.toLongLong();
    return found;
}

bool ProcessEnded(qint64 process) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The state follows the program name, which stands in parentheses and may hold a ')' itself,
    // hence the last one: "12 (a) b) Z 1" gives Z, a zombie, which has ended but is not yet
    // reaped.
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

// Linux shows an open file without a name as a link ending in " (deleted)". The folder must be
// absolute, free of symbolic links and without a final slash, as the link holds the resolved path.
bool HoldsUnnamedFileIn(qint64 process, const QString& folder) {
    namespace fs = std::filesystem;
    std::error_code error; // the process may end meanwhile
    for (const fs::directory_entry& handle :
         fs::directory_iterator(QStringLiteral("/proc/%1/fd").arg(process).toStdString(), error)) {
        const QString target = QString::fromStdString(fs::read_symlink(handle, error));
        if (target.startsWith(folder + u'/') && target.endsWith(u" (deleted)"))
            return true;
    }
    return false;
}

} // namespace zr::test
