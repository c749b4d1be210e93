#pragma once

#include "../platform/graphics/FileOptions.h"
#include "../platform/graphics/PaperSetup.h"
#include "BatchRun.h"

#include <QString>

namespace zr {

struct CommandLine;
class BatchTarget;

// Runs the rows of a batch one after another in this process, each as a fresh run of the
// template with the row's values as :PARA1 to :PARA9, while the print entry's connection (and
// with it the statements kept prepared) stays open from run to run. The locale, connection
// and page selection of the command line are set up for the batch's life.
class BatchRunner {
public:
    explicit BatchRunner(const CommandLine& line);
    ~BatchRunner();
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;

    // One run into its own output file, written whole when the run succeeds; a failed run
    // leaves an earlier file as it was. Sets the run's outcome, pages, error and seconds.
    void Export(BatchRun& run);
    // One run on the current printer: a queue, or the target that holds the batch's one
    // document. Sets the run's outcome as Export does.
    void Print(BatchRun& run);

    // Makes a document at path the current printer, which every run until Finish goes into;
    // raises Exception naming a path that cannot be written.
    BatchTarget& OpenDocument(const QString& path);
    // Writes the document whole (a blank one when no run printed anything).
    void FinishDocument(BatchTarget& document);

private:
    template <class Step> void Timed(BatchRun& run, Step&& step);

    const CommandLine& line_;
    PaperSetup paper_;
    FileOptions options_;
};

} // namespace zr
