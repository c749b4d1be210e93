#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zr::test {

// One run of the zreport program.
struct ZReportRun {
    int ExitCode = -1; // -1 when it crashed or hung
    QString Out;
    QString Err;
};

// Runs BuildDir()/app/zreport with the arguments, in the given folder (default: the current),
// with the environment given as NAME=value entries set over the test's own. The program
// speaks English unless the entries set ZREPORT_LANGUAGE (empty: the desktop's language).
ZReportRun RunZReport(const QStringList& arguments, const QString& workingDirectory = {},
                      const QStringList& environment = {});

// The text of a PDF (pdftotext) and its page count (pdfinfo); -1 when pdfinfo refuses it.
QString PdfText(const QString& path);
int PdfPageCount(const QString& path);

// The SQLite connection string of a file.
QString SqliteConnection(const QString& path);

// Builds the demo database from examples/demo.sql at path with the sqlite3 program.
bool BuildDemoDatabase(const QString& path);

// The processes that process has started and not yet reaped, read while it runs.
QList<qint64> ChildProcesses(qint64 process);
// Whether process has ended (a zombie that nobody has reaped yet has ended too).
bool ProcessEnded(qint64 process);
// Whether process holds a file open in folder that has no name yet (a document being
// written where the system makes such files).
bool HoldsUnnamedFileIn(qint64 process, const QString& folder);

} // namespace zr::test
