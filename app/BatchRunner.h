#pragma once

#include "../engine/TemplateLoader.h"
#include "../platform/FolderSnapshot.h"
#include "../platform/graphics/FileOptions.h"
#include "../platform/graphics/PaperSetup.h"
#include "BatchRun.h"

#include <QSet>
#include <QString>
#include <optional>

namespace zr {

struct CommandLine;
class BatchTarget;
class FileTarget;

// Runs the rows of a batch one after another in this process, each as a fresh run of the
// template with the row's values as :PARA1 to :PARA9, while the print entry's connection (and
// with it the statements kept prepared) stays open from run to run, and the template is read
// once (by the first run that reads it whole). The locale, connection
// and page selection of the command line are set up for the batch's life.
class BatchRunner {
public:
    explicit BatchRunner(const CommandLine& line);
    ~BatchRunner();
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;

    // One run into its own output file, put in place whole when the run succeeds; a failed
    // run leaves an earlier file as it was and its pages beside it as the partial file
    // (OutputFile::PartialPath). Sets the run's outcome, pages, error, partial files and
    // seconds.
    void Export(BatchRun& run);
    // One run on the current printer: a queue, or the target that holds the batch's one
    // document. Sets the run's outcome as Export does.
    void Print(BatchRun& run);

    // Makes a document at path the current printer, which every run until FinishDocument or
    // KeepPartial goes into; raises Exception naming a path that cannot be written.
    void OpenDocument(const QString& path);
    // Puts the document in place whole (a blank one when no run printed anything).
    void FinishDocument();
    // Leaves the output as it was and the pages the document has beside it, under its
    // partial path; returns the names written (none without pages).
    QStringList KeepPartial();

private:
    template <class Step> void Timed(BatchRun& run, Step&& step);
    void PrintRow(const BatchRun& run);

    const CommandLine& line_;
    PaperSetup paper_;
    FileOptions options_;
    BatchTarget* document_ = nullptr; // the open document, which the printer owns
    FileTarget* file_ = nullptr;      // its file
    std::optional<TLoadedTemplate> template_;
    QSet<QString> checkedFolders_;  // the folders of outputs opened, as the paths name them
    FolderSnapshot::Scope folders_; // what earlier runs left, listed once a batch
};

} // namespace zr
