/*
 * Sends a parsed command line to the function that carries it out and passes its exit status back.
 * Single exports and print runs go through Summarised, which times them and adds the closing line;
 * batches go without it.
 */
#include "RunCommand.h"

#include "BatchCommand.h"
#include "BatchWorker.h"
#include "CheckCommand.h"
#include "CommandLine.h"
#include "ExportCommand.h"
#include "MainWindowCommand.h"
#include "PageSetupCommand.h"
#include "PrintCommand.h"
#include "RunSummary.h"

#include <cstdio>

namespace zr {

namespace {

// The summary is made before the run because its clock starts in the constructor. An exception
// from run passes through, and no line is shown.
int Summarised(const CommandLine& line, int (*run)(const CommandLine&)) {
    const RunSummary summary(line);
    const int status = run(line);
    if (status == 0)
        summary.Show();
    return status;
}

} // namespace

int RunCommand(const CommandLine& line) {
    switch (line.Which) {
    case Command::Help:
        std::fputs(CommandLine::HelpText().toLocal8Bit().constData(), stdout);
        return 0;
    case Command::Version:
        std::printf("zreport %s\n", ZR_VERSION);
        return 0;
    case Command::MainWindow:
        return RunMainWindow(line);
    case Command::Preview:
        return RunPreview(line);
    case Command::Export:
        // The worker is tested first, so a worker process does its own part instead of starting a
        // batch again.
        if (line.Batch.Worker)
            return RunBatchWorker(line);
        return line.Batch.Given() ? RunBatchExport(line) : Summarised(line, RunExport);
    case Command::Check:
        return RunCheck(line);
    case Command::Print:
        return line.Batch.Given() ? RunPrint(line) : Summarised(line, RunPrint);
    case Command::PageSetup:
        return RunPageSetup();
    case Command::Printers:
        return ListPrinters(line);
    }
    // Reached only if Which holds none of the commands above.
    return 2;
}

} // namespace zr
