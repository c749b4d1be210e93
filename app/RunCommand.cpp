#include "RunCommand.h"

#include "CommandLine.h"
#include "ExportCommand.h"
#include "MainWindowCommand.h"
#include "PageSetupCommand.h"
#include "PrintCommand.h"

#include <cstdio>

namespace zr {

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
        return RunExport(line);
    case Command::Print:
        return RunPrint(line);
    case Command::PageSetup:
        return RunPageSetup();
    case Command::Printers:
        return ListPrinters(line);
    }
    return 2;
}

} // namespace zr
