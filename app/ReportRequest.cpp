/*
 * Runs one report from the command line's values and turns its outcome into an exit status.
 * Locale, connection string and page selection are set globally first, then data access is
 * created, then the template is printed. Errors from the printing are caught here and shown as one
 * message.
 */
#include "ReportRequest.h"

#include "../platform/Console.h"
#include "../platform/Exception.h"
#include "../platform/FormatSettings.h"
#include "../platform/graphics/TPrinter.h"
#include "../print/zrprn.h"
#include "CommandLine.h"
#include "ProgressLine.h"

#include <optional>

namespace zr {

namespace {

// Frees the print entry's connection and queries however the request ends.
struct DataAccess {
    bool Created = CreateDataAccess();
    ~DataAccess() { FreeDataAccess(); }
};

} // namespace

int RunReportRequest(const CommandLine& line, bool showPreview) {
    if (!line.LocaleName.isEmpty())
        SetCurrentFormatSettings(FormatSettings::FromLocale(line.LocaleName));
    SetReportConnectionString(line.ConnectionString);
    TPrinter::Global().SetPageSelection(line.Pages);

    const bool terminal = StandardErrorIsTerminal();
    // Stays empty when standard error is no terminal and progress was not asked for; the request
    // then gets an empty hook.
    std::optional<ProgressLine> progress;
    if (line.Progress || terminal)
        progress.emplace(terminal);

    // Declared after the progress line and therefore destroyed before it. FreeDataAccess also runs
    // when the creation has failed.
    const DataAccess access;
    if (!access.Created)
        return 1; // the entry has said why
    QString failure;
    QString where;
    try {
        PrintReportFile(line.TemplatePath, line.ParamText, line.Copies, showPreview,
                        progress ? progress->Hook() : ProgressHook());
        return 0;
    } catch (const Exception& error) {
        // Only this kind of error also tells where it arose; for the others the place stays empty.
        failure = error.Message();
        where = error.Where();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    progress.reset(); // ends the progress line before the message
    ShowMessage(FailureText(failure, where));
    return 1;
}

} // namespace zr
