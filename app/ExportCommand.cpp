#include "ExportCommand.h"

#include "../platform/Exception.h"
#include "../platform/graphics/FileTarget.h"
#include "../platform/graphics/PaperSetup.h"
#include "../platform/graphics/TPrinter.h"
#include "../print/zrprn.h"
#include "CommandLine.h"
#include "ReportRequest.h"
#include "WatchedTarget.h"

#include <QFileInfo>

namespace zr {

namespace {

// A report that printed nothing (a VERSION other than 0 or 1) still leaves a valid file: a
// JSON dump without pages, and for the other formats one blank page, since PDF readers refuse
// a document without pages and an image file needs a picture.
void WriteEmptyDocument(TPrinter& printer, const QString& outputPath) {
    printer.BeginDoc();
    if (QFileInfo(outputPath).suffix().toLower() != u"json") {
        TMetafile blank;
        blank.Metrics = printer.Metrics();
        printer.DrawPage(blank);
    }
    printer.EndDoc();
}

// Takes the file target off the global printer however the export ends.
struct InstalledTarget {
    TPrinter& Printer;
    WatchedTarget& Target;
    InstalledTarget(TPrinter& printer, std::unique_ptr<WatchedTarget> target)
        : Printer(printer), Target(*target) {
        printer.SetTarget(std::move(target));
    }
    ~InstalledTarget() { Printer.SetTarget(nullptr); }
};

} // namespace

int RunExport(const CommandLine& line) {
    PaperSetup paper;
    paper.Resolution = line.Dpi;
    paper.Size = line.Paper;
    const InstalledTarget installed(
        TPrinter::Global(),
        std::make_unique<WatchedTarget>(FileTarget::ForFile(line.OutputPath, paper)));
    const int status = RunReportRequest(line);
    if (status != 0 || installed.Target.Jobs() > 0)
        return status;
    try {
        WriteEmptyDocument(installed.Printer, line.OutputPath);
    } catch (const Exception& error) {
        ShowMessage(QStringLiteral("Fel i utskrift: ") + error.Message());
        return 1;
    }
    return 0;
}

} // namespace zr
