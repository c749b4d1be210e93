#include "ExportCommand.h"

#include "../platform/Exception.h"
#include "../platform/graphics/FileTarget.h"
#include "../platform/graphics/OutputFile.h"
#include "../platform/graphics/PaperSetup.h"
#include "../platform/graphics/TPrinter.h"
#include "../print/zrprn.h"
#include "CommandLine.h"
#include "EmptyDocument.h"
#include "PartialPagesText.h"
#include "ReportRequest.h"
#include "WatchedTarget.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace zr {

namespace {

// A failure of the export itself, shown as the print entry shows a failed report.
int Failure(const Exception& error) {
    ShowMessage(FailureText(error.Message(), error.Where()));
    return 1;
}

// After a failed run: the pages printed before the error beside the output, and where; without
// pages, no earlier run's partial pages of the name.
void KeepPartial(FileTarget& file) {
    QStringList names;
    try {
        names = file.PlacePartial();
    } catch (const Exception& error) {
        ShowMessage(QCoreApplication::translate("ExportCommand",
                                                "The pages printed before the error are lost: %1")
                        .arg(error.Message()));
        return;
    }
    if (!names.isEmpty()) {
        ShowMessage(PartialPagesText(names));
        return;
    }
    try {
        file.RemovePartial();
    } catch (const Exception& error) {
        ShowMessage(error.Message());
    }
}

} // namespace

int RunExport(const CommandLine& line) {
    PaperSetup paper;
    paper.Resolution = line.Dpi;
    paper.Size = line.Paper;
    // An output that cannot be written (a folder, a device, a missing or read-only folder, a
    // page too large) is refused before the report runs. The global printer owns the target
    // from here on; it stays the current printer. The document is put in place only when the
    // run has succeeded.
    std::unique_ptr<WatchedTarget> watched;
    FileTarget* file = nullptr;
    try {
        const FileOptions options{line.Format, line.PngDpi, line.SvgOutlines, line.PrettyJson};
        std::unique_ptr<FileTarget> target = FileTarget::ForFile(line.OutputPath, paper, options);
        if (!OutputFile::IsStandardOutput(line.OutputPath))
            OutputFile::CheckFolder(line.OutputPath);
        file = target.get();
        file->HoldDocument();
        watched = std::make_unique<WatchedTarget>(std::move(target));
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
    if (status != 0) {
        KeepPartial(*file);
        return status;
    }
    try {
        if (target.Jobs() == 0)
            WriteEmptyDocument(printer, line.Format);
        file->PlaceDocument();
    } catch (const Exception& error) {
        return Failure(error);
    }
    return 0;
}

} // namespace zr
