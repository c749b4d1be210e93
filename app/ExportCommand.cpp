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

} // namespace

int RunExport(const CommandLine& line) {
    PaperSetup paper;
    paper.Resolution = line.Dpi;
    paper.Size = line.Paper;
    // The global printer owns the target from here on; it stays the current printer.
    auto watched = std::make_unique<WatchedTarget>(FileTarget::ForFile(line.OutputPath, paper));
    const WatchedTarget& target = *watched;
    TPrinter& printer = TPrinter::Global();
    printer.SetTarget(std::move(watched));

    const int status = RunReportRequest(line);
    if (status != 0 || target.Jobs() > 0)
        return status;
    try {
        WriteEmptyDocument(printer, line.OutputPath);
    } catch (const Exception& error) {
        ShowMessage(QStringLiteral("Fel i utskrift: ") + error.Message());
        return 1;
    }
    return 0;
}

} // namespace zr
