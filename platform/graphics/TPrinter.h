#pragma once

#include "../recording/TMetafile.h"
#include "PageSelection.h"
#include "PaperSetup.h"
#include "TPrinterOrientation.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace zr {

class PrintTarget; // where the pages of a print job go: a CUPS queue or a file

// The global printer object: the installed printers, the current one, its settings and
// device metrics, and print jobs that take whole recorded pages.
class TPrinter {
public:
    // The one printer of the program, and the one place everything takes it from: the
    // preview printers record against it and print on it, the print entry hands it to the
    // report job as the printer whose resolution pages are laid out in, and the command line
    // chooses its queue or puts a file target in its place.
    static TPrinter& Global();

    QStringList Printers() const; // installed printers (CUPS queues) plus a chosen file target
    // Starts at the default queue, or -1 when there is none; -1 selects no printer. Raises
    // Exception "Printer index out of range" outside -1 .. Printers().size() - 1.
    int PrinterIndex() const;
    void SetPrinterIndex(int index);
    // Reads the list of queues again (it is read once, when first needed); while a file is
    // the current printer, when next needed. The chosen queue, or the choice of none, stays
    // while it can; with nothing chosen the default queue becomes the current printer.
    void Refresh();
    // Why the queues could not be read (the scheduler unreachable or not answering); empty
    // when they were. Without queues, choosing a printer then raises this error.
    QString QueueError() const;

    QString Title;
    int Copies = 1;
    TPrinterOrientation Orientation() const { return orientation_; }
    // Raises Exception "There is no default printer currently selected" without a printer.
    void SetOrientation(TPrinterOrientation orientation);
    QString CanvasFontName = QStringLiteral("Arial");

    bool CanCopy() const; // the printer makes copies itself
    // Raises Exception without a printer (unless the virtual printer stands in).
    TDeviceMetrics Metrics() const;

    // The paper chosen in printer setup: the current printer's pages are laid out for it at
    // the printer's resolution, and its jobs ask for it. None: the printer's own paper.
    void SetPaperSize(const std::optional<QPageSize>& size);
    std::optional<QPageSize> PaperSize() const;

    // The virtual printer: while no printer is chosen or reachable, a run that only shows its
    // pages lays them out for this paper (A4 at 600 dpi unless set), so that a preview shows
    // what an export writes. It prints nothing: its jobs fail as without a printer.
    PaperSetup VirtualPaper;
    // Lets the virtual printer stand in for a missing printer (for a run with preview); not
    // allowed, no printer is no printer.
    void AllowVirtualPrinter(bool allowed);
    // Whether the virtual printer stands in now: allowed, and no printer is current.
    bool Virtual() const;

    // A print job on the current printer. BeginDoc raises "Printing in progress" during a
    // job; the others raise "Printer is not currently printing" outside one. A job whose
    // printer fails is over.
    void BeginDoc();
    void NewPage();
    void DrawPage(TMetafile page); // at its recorded size, top left at (0, 0); moved, not copied
    void EndDoc();
    void Abort(); // ends a job without finishing it; the target drops it at its next job
    bool Printing() const;
    // The number the current queue gave the last job it accepted; 0 before any, and for files.
    int SubmittedJob() const;

    // The pages of every job that reach the printer, counted from 1 in each job; every page
    // unless set. A job that ends before the last chosen page fails at EndDoc, unfinished.
    void SetPageSelection(const PageSelection& pages);
    // The pages of the current or last job that reached the printer.
    int JobPages() const;

    // Makes a file target (PDF, PNG, SVG or JSON by extension, see FileTarget) the current
    // printer, listed after the queues; its jobs ask the print scheduler nothing (an export
    // works without one). nullptr removes it and selects the default queue.
    void SetTarget(std::unique_ptr<PrintTarget> target);
    PrintTarget* Target() const;

    ~TPrinter();

private:
    TPrinter();
    void ReadQueues() const;
    PrintTarget* Current() const;
    PrintTarget& Chosen() const; // raises without a printer
    TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zr
