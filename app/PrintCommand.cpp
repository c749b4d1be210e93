#include "PrintCommand.h"

#include "../platform/graphics/TPrinter.h"
#include "CommandLine.h"
#include "ReportRequest.h"
#include "UsageError.h"

#include <cstdio>

namespace zr {

int RunPrint(const CommandLine& line) {
    TPrinter& printer = TPrinter::Global();
    if (!line.PrinterName.isEmpty()) {
        const int index = static_cast<int>(printer.Printers().indexOf(line.PrinterName));
        if (index < 0)
            throw UsageError(QStringLiteral("--printer '%1' is not installed (zreport printers "
                                            "lists the printers)")
                                 .arg(line.PrinterName));
        printer.SetPrinterIndex(index);
    }
    return RunReportRequest(line);
}

int ListPrinters() {
    const TPrinter& printer = TPrinter::Global();
    const QStringList names = printer.Printers();
    if (names.isEmpty())
        std::fputs("No printers are installed.\n", stderr);
    for (int i = 0; i < names.size(); ++i)
        std::printf("%c %s\n", i == printer.PrinterIndex() ? '*' : ' ',
                    names.at(i).toLocal8Bit().constData());
    return 0;
}

} // namespace zr
