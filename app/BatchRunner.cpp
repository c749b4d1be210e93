/*
 * Prints batch rows through the one global printer, each into its own file or all on whatever
 * target is current. Export opens a document, prints the row and finishes it inside Timed, which
 * turns an exception into a failed run so that the next can go on. document_ and file_ point into
 * the target the printer owns, so they hold only until that target is replaced, and OpenDocument
 * has to come before FinishDocument or KeepPartial.
 */
#include "BatchRunner.h"

#include "../platform/Exception.h"
#include "../platform/FormatSettings.h"
#include "../platform/graphics/FileTarget.h"
#include "../platform/graphics/OutputFile.h"
#include "../platform/graphics/TPrinter.h"
#include "../print/zrprn.h"
#include "BatchTarget.h"
#include "CommandLine.h"
#include "EmptyDocument.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace zr {

BatchRunner::BatchRunner(const CommandLine& line) : line_(line) {
    if (!line.LocaleName.isEmpty())
        SetCurrentFormatSettings(FormatSettings::FromLocale(line.LocaleName));
    SetReportConnectionString(line.ConnectionString);
    TPrinter::Global().SetPageSelection(line.Pages);
    paper_.Resolution = line.Dpi;
    paper_.Size = line.Paper;
    options_ = {line.Format, line.PngDpi, line.SvgOutlines, line.PrettyJson};
    CreateDataAccess(); // when it fails, the first run tries again and fails with the reason
}

BatchRunner::~BatchRunner() {
    FreeDataAccess();
    TPrinter& printer = TPrinter::Global();
    // Only a BatchTarget is taken off the printer; a target of another kind stays in place.
    if (dynamic_cast<BatchTarget*>(printer.Target()))
        printer.SetTarget(nullptr);
}

template <class Step> void BatchRunner::Timed(BatchRun& run, Step&& step) {
    QElapsedTimer timer;
    timer.start();
    try {
        step();
        run.Outcome = BatchRun::Status::Done;
    } catch (const Exception& error) {
        run.Outcome = BatchRun::Status::Failed;
        run.Error = FailureText(error.Message(), error.Where());
    } catch (const std::exception& error) {
        run.Outcome = BatchRun::Status::Failed;
        run.Error = FailureText(QString::fromLocal8Bit(error.what()), {});
    }
    run.Pages = run.Outcome == BatchRun::Status::Done ? TPrinter::Global().JobPages() : 0;
    run.Seconds = double(timer.nsecsElapsed()) / 1e9;
}

void BatchRunner::Export(BatchRun& run) {
    Timed(run, [&] {
        OpenDocument(run.Output);
        PrintRow(run);
        FinishDocument();
    });
    // With file_ null the run failed before its document was open, so there are no pages to keep.
    if (run.Outcome != BatchRun::Status::Failed || !file_)
        return;
    try {
        run.Partial = KeepPartial();
    } catch (const Exception& error) {
        run.Error += u'\n' + error.Message();
    }
}

void BatchRunner::OpenDocument(const QString& path) {
    // Cleared first, so that when ForFile or CheckFolder throws, Export does not take the previous
    // run's file for this one's.
    document_ = nullptr;
    file_ = nullptr;
    std::unique_ptr<FileTarget> file = FileTarget::ForFile(path, paper_, options_);
    // A folder is checked once a batch: a batch writes thousands of outputs into one folder,
    // and a look-up of each output's name beside its own writing holds the others back. A
    // folder that goes during the batch fails the runs after it when they write.
    const QString folder = QFileInfo(path).path();
    if (!checkedFolders_.contains(folder)) {
        OutputFile::CheckFolder(path);
        checkedFolders_.insert(folder);
    }
    file->HoldDocument();
    // The plain pointers are taken before each unique_ptr is moved on, first into the BatchTarget
    // and then into the printer.
    FileTarget* held = file.get();
    auto document = std::make_unique<BatchTarget>(std::move(file));
    BatchTarget* open = document.get();
    TPrinter::Global().SetTarget(std::move(document)); // drops the one before
    document_ = open;
    file_ = held;
}

void BatchRunner::FinishDocument() {
    if (!document_->Begun())
        WriteEmptyDocument(TPrinter::Global(), line_.Format);
    document_->Finish();
    file_->PlaceDocument();
}

QStringList BatchRunner::KeepPartial() {
    QStringList names = file_->PlacePartial();
    if (names.isEmpty())
        file_->RemovePartial();
    return names;
}

void BatchRunner::Print(BatchRun& run) {
    Timed(run, [&] { PrintRow(run); });
}

void BatchRunner::PrintRow(const BatchRun& run) {
    // Loaded inside Timed, so a template that fails to load fails this run and leaves template_
    // empty for the next to try again.
    if (!template_)
        template_ = LoadReportTemplate(line_.TemplatePath);
    PrintReportRow(*template_, run.Values, line_.Copies, false);
}

} // namespace zr
