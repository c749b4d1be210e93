#include "RunCommand.h"

#include "CheckCommand.h"
#include "CommandLine.h"
#include "ExportCommand.h"
#include "MainWindowCommand.h"
#include "PageSetupCommand.h"
#include "PrintCommand.h"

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
        return RunExport(line);
    case Command::Check:
        return RunCheck(line);
    case Command::Print:
        return RunPrint(line);
    case Command::PageSetup:
        return RunPageSetup();
    case Command::Printers:
        return ListPrinters();
    }
    return 2;
}

} // namespace zr
