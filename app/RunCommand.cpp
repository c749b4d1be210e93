#include "RunCommand.h"

#include "CommandLine.h"
#include "ExportCommand.h"
#include "MainWindowCommand.h"
#include "PageSetupCommand.h"
#include "PrintCommand.h"
#include "RunSummary.h"

#include <cstdio>

namespace zr {

namespace {

int NotBuiltYet(const char* what) {
    std::fprintf(stderr,
                 "zreport: the %s is not part of this build yet; use zreport export or "
                 "zreport print\n",
                 what);
    return 2;
}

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
        return NotBuiltYet("preview window");
    case Command::Export:
        return Summarised(line, RunExport);
    case Command::Print:
        return Summarised(line, RunPrint);
    case Command::PageSetup:
        return RunPageSetup();
    case Command::Printers:
        return ListPrinters();
    }
    return 2;
}

} // namespace zr
