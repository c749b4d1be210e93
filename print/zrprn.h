#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace zr {

struct TLoadedTemplate;

// The print job entry: the one place where a print request enters the report engine.

// Runs a template with no parameters; shows any failure as "Fel i utskrift: " + message
// through the message hook and never lets an error of the common type escape.
void PrintReport(const QString& templatePath, int copies, bool showPreview);
// The same with ";"-separated parameters, as PrintReportFile takes them.
void PrintReport(const QString& templatePath, const QString& paramText, int copies,
                 bool showPreview);
// The progress of a request as its preview printer reports it, with pages counted from 1.
struct RequestProgress {
    enum Step { Paginating, Printing, PaginationComplete, JobComplete } Which;
    int Page = 0;  // Paginating and Printing: the page, from 1
    int Total = 0; // Printing: the number of pages when it is known, else 0
};
using ProgressHook = std::function<void(const RequestProgress& progress)>;

// Runs a template with ";"-separated parameters; errors pass to the caller. The progress
// hook, when given, is handed to the job's preview printer for this request only.
void PrintReportFile(const QString& templatePath, const QString& paramText, int copies,
                     bool showPreview, const ProgressHook& progress = {});
// The template at templatePath read as a request reads it, for a request that runs it many
// times; raises the error the request would.
TLoadedTemplate LoadReportTemplate(const QString& templatePath);
// A run of a template loaded before, with the parameters 1 to 9 given one by one, as a batch
// takes them from the columns of a row: a value may hold any text, ";" included. The run
// prints what PrintReportFile of the same template and values prints.
void PrintReportRow(const TLoadedTemplate& loaded, const QStringList& params, int copies,
                    bool showPreview);
bool CreateDataAccess();
void FreeDataAccess();

// The connection string the request's connection is made with (the main window's, or the
// command line's --connect).
void SetReportConnectionString(const QString& connectionString);
QString ReportConnectionString();

// What the user is shown of a failed request: "Fel i utskrift: " and the message, and on a
// second line where in the template it happened, when that is known.
QString FailureText(const QString& message, const QString& where);

// Where messages go: a modal box in the windows, standard error on the command line,
// captured in tests. Without a hook they go to standard error.
using MessageHook = std::function<void(const QString& message)>;
void SetMessageHook(MessageHook hook);
void ShowMessage(const QString& message);

} // namespace zr
