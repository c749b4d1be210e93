/*
 * Times a command from construction to Show() and writes one line about the result. The page count
 * and the printer's name are read from the global TPrinter when the line is shown, so Show()
 * belongs after the run.
 */
#include "RunSummary.h"

#include "../platform/Console.h"
#include "../platform/ProgramLanguage.h"
#include "../platform/graphics/TPrinter.h"
#include "CommandLine.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

namespace zr {

// The line is kept by reference and must outlive the summary.
RunSummary::RunSummary(const CommandLine& line) : line_(line) {
    timer_.start();
}

void RunSummary::Show() const {
    if (!line_.Verbose && !StandardErrorIsTerminal())
        return;
    const TPrinter& printer = TPrinter::Global();
    // An export names its file; otherwise the current printer is named, or an empty string if the
    // index is outside the list.
    const QString destination = line_.Which == Command::Export
                                    ? line_.OutputPath
                                    : printer.Printers().value(printer.PrinterIndex());
    const QString text = Text(destination, printer.JobPages(), timer_.nsecsElapsed() / 1e9);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

QString RunSummary::Text(const QString& destination, int pages, double seconds) {
    // The seconds as the line's language writes them.
    const QLocale numbers(LanguageCode(ProgramLanguage()));
    const QString time = numbers.toString(seconds, 'f', 2);
    // One page has a text of its own, because the plural wording does not fit it.
    if (pages == 1)
        return tr("%1: 1 page, %2 s").arg(destination, time);
    return tr("%1: %2 pages, %3 s").arg(destination).arg(pages).arg(time);
}

} // namespace zr
