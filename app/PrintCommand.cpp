/*
 * Chooses the printer and checks its queue before a report is printed or previewed, and lists the
 * installed printers. The choice is made on the one global TPrinter, so the report code that runs
 * afterwards finds it there without being handed a name. Each command sets the scheduler's timeout
 * before it first asks for the printers. Printing goes on from there to the queue's state, the
 * report or batch, and the optional wait for the submitted job.
 */
#include "PrintCommand.h"

#include "../platform/Exception.h"
#include "../platform/graphics/CupsScheduler.h"
#include "../platform/graphics/TPrinter.h"
#include "BatchCommand.h"
#include "CommandLine.h"
#include "Complain.h"
#include "PrintJobWait.h"
#include "ReportRequest.h"
#include "UsageError.h"

#include <QCoreApplication>
#include <cstdio>

namespace zr {

namespace {

// The queues as the scheduler lists them; one that cannot be reached or does not answer
// raises its error, rather than looking like a scheduler without printers.
QStringList ReadPrinters(const TPrinter& printer) {
    const QStringList names = printer.Printers();
    // The listing comes first and its error is looked at afterwards; an empty list without an
    // error really means no printers.
    if (!printer.QueueError().isEmpty())
        throw Exception(printer.QueueError());
    return names;
}

// Makes the --printer queue the current printer (none given: the default stays); returns the
// current queue's name, empty when there is none.
QString ChoosePrinter(const CommandLine& line) {
    CupsScheduler::SetTimeout(line.Timeout);
    TPrinter& printer = TPrinter::Global();
    const QStringList printers = ReadPrinters(printer);
    if (!line.PrinterName.isEmpty()) {
        // indexOf matches the whole name with case, and gives -1 for a name that is not in the
        // list.
        const int index = static_cast<int>(printers.indexOf(line.PrinterName));
        if (index < 0)
            throw UsageError(
                QCoreApplication::translate("PrintCommand",
                                            "--printer '%1' is not installed (zreport printers "
                                            "lists the printers)")
                    .arg(line.PrinterName));
        printer.SetPrinterIndex(index);
    }
    // value() gives an empty string for an index outside the list, so no printers or no current
    // one needs no check here.
    return printers.value(printer.PrinterIndex());
}

} // namespace

int RunPreview(const CommandLine& line) {
    CupsScheduler::SetTimeout(line.Timeout);
    // Without a name the printers are not listed here, so this step cannot fail a preview that did
    // not ask for a printer.
    if (!line.PrinterName.isEmpty())
        ChoosePrinter(line);
    TPrinter::Global().VirtualPaper.Size = line.Paper;
    return RunReportRequest(line, /*showPreview=*/true);
}

int RunPrint(const CommandLine& line) {
    const QString queue = ChoosePrinter(line);
    TPrinter& printer = TPrinter::Global();
    bool paused = false;
    // With no current printer there is no queue to ask about; the request then runs without this
    // check.
    if (!queue.isEmpty()) {
        const CupsScheduler::QueueState state = CupsScheduler().StateOfQueue(queue);
        // The leading blank belongs to the reason, so the sentences below read well with it, as in
        // "is paused (message)", and without it, as in "is paused".
        const QString why =
            state.message.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(state.message);
        if (!state.accepting) {
            Complain(QCoreApplication::translate("PrintCommand",
                                                 "printer \"%1\" is not accepting jobs%2")
                         .arg(queue, why));
            return 1;
        }
        // Kept for the wait: a queue that was already paused must not be taken for one that
        // stopped because of this job.
        paused = state.stopped;
        if (paused)
            Complain(QCoreApplication::translate(
                         "PrintCommand",
                         "warning: printer \"%1\" is paused%2: the job waits until it is "
                         "resumed")
                         .arg(queue, why));
    }

    const int status = line.Batch.Given() ? RunBatchPrint(line, queue) : RunReportRequest(line);
    // A failed run keeps its own status, and zero seconds means that no wait was asked for.
    if (status != 0 || line.WaitSeconds == 0)
        return status;
    // Job number 0 stands for no job to follow, so the status of the run, 0 at this point, is
    // returned at once.
    const int job = printer.SubmittedJob();
    return job == 0 ? status : WaitForPrintJob(queue, job, line.WaitSeconds, paused);
}

int ListPrinters(const CommandLine& line) {
    CupsScheduler::SetTimeout(line.Timeout);
    const TPrinter& printer = TPrinter::Global();
    const QStringList names = ReadPrinters(printer);
    // The notice goes to standard error, so a script that reads the list gets empty output; the
    // status is still 0.
    if (names.isEmpty())
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("PrintCommand", "No printers are installed.")
                         .toLocal8Bit()
                         .constData());
    for (int i = 0; i < names.size(); ++i)
        std::printf("%c %s\n", i == printer.PrinterIndex() ? '*' : ' ',
                    names.at(i).toLocal8Bit().constData());
    return 0;
}

} // namespace zr
