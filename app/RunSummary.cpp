/*
 * Measures a run from construction to Show() and writes one line about it. The command line is
 * held by reference and must outlive the object; the page count comes from the global printer.
 */
#include "RunSummary.h"

#include "../platform/Console.h"
#include "../platform/graphics/TPrinter.h"
#include "CommandLine.h"

#include <QLocale>
#include <cstdio>

namespace zr {

RunSummary::RunSummary(const CommandLine& line) : line_(line) {
    timer_.start();
}

void RunSummary::Show() const {
    if (!line_.Verbose && !StandardErrorIsTerminal())
        return;
    const TPrinter& printer = TPrinter::Global();
    // Any command but export is described by the current queue's name.
    const QString destination = line_.Which == Command::Export
                                    ? line_.OutputPath
                                    : printer.Printers().value(printer.PrinterIndex());
    const QString text = Text(destination, printer.JobPages(), timer_.nsecsElapsed() / 1e9);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

QString RunSummary::Text(const QString& destination, int pages, double seconds) {
    // A fixed locale gives the decimal comma whatever the user's settings: 0.05 becomes "0,05".
    // Only exactly one page takes the singular, so none gives "0 sidor".
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    return QStringLiteral("%1: %2 %3, %4 s")
        .arg(destination)
        .arg(pages)
        .arg(pages == 1 ? QStringLiteral("sida") : QStringLiteral("sidor"))
        .arg(swedish.toString(seconds, 'f', 2));
}

} // namespace zr
