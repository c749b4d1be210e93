#include "ExportCommand.h"

#include "../platform/Exception.h"
#include "../platform/graphics/FileTarget.h"
#include "../platform/graphics/OutputFile.h"
#include "../platform/graphics/PaperSetup.h"
#include "../platform/graphics/TPrinter.h"
#include "../print/zrprn.h"
#include "CommandLine.h"
#include "EmptyDocument.h"
#include "ReportRequest.h"
#include "WatchedTarget.h"

#include <QScopeGuard>

namespace zr {

namespace {

// A failure of the export itself, shown as the print entry shows a failed report.
int Failure(const Exception& error) {
    ShowMessage(FailureText(error.Message(), error.Where()));
    return 1;
}

} // namespace

int RunExport(const CommandLine& line) {
    PaperSetup paper;
    paper.Resolution = line.Dpi;
    paper.Size = line.Paper;
    // An output that cannot be written (a folder, a device, a missing or read-only folder, a
    // page too large) is refused
    // before the report runs. The global printer owns the target from here on; it stays the
    // current printer.
    std::unique_ptr<WatchedTarget> watched;
    try {
        const FileOptions options{line.Format, line.PngDpi, line.SvgOutlines, line.PrettyJson};
        watched =
            std::make_unique<WatchedTarget>(FileTarget::ForFile(line.OutputPath, paper, options));
        if (!OutputFile::IsStandardOutput(line.OutputPath))
            OutputFile::CheckFolder(line.OutputPath);
    } catch (const Exception& error) {
        return Failure(error);
    }
    const WatchedTarget& target = *watched;
    TPrinter& printer = TPrinter::Global();
    printer.SetTarget(std::move(watched));

    // The file target goes with the command, before the application: a failed job can leave
    // pages being drawn on other threads, which it waits for.
    const auto release = qScopeGuard([&] { printer.SetTarget(nullptr); });
    const int status = RunReportRequest(line);
    if (status != 0 || target.Jobs() > 0)
        return status;
    try {
        WriteEmptyDocument(printer, line.Format);
    } catch (const Exception& error) {
        return Failure(error);
    }
    return 0;
}

} // namespace zr
