#pragma once

#include <QString>

class QPrintDialog;
class QPrinter;

namespace zr {

// Qt's print dialog on the current printer (TPrinter::Global()): preset to it, with nothing
// offered that our print job ignores, and its choice made the current printer.
class PrintDialogSetup {
public:
    enum class Purpose { Print, PrinterSetup };

    // The PDF file that is the current printer; empty when a queue (or nothing) is.
    static QString CurrentPdfFile();
    // Before the dialog is made on it: the printer, paper and orientation of the current
    // printer, or printing to the given PDF file when it is not empty.
    static void Preset(QPrinter& printer, const QString& pdfFile);
    // The dialog offers the printer (a queue or a PDF file) and, for printer setup, the paper
    // and orientation in its properties; copies, page ranges, colour, duplex, pages per sheet,
    // margins and the queue's job options are hidden: the pages and copies come from the
    // preview printer, and the job sends the pages as they were recorded.
    static void Restrict(QPrintDialog& dialog, Purpose purpose, const QString& pdfFile);
    // Makes the confirmed dialog's printer the current printer: its queue, or its PDF file (on
    // the virtual printer's paper while that stands in). Raises Exception for a file that
    // cannot be written.
    static void Choose(const QPrinter& printer);
};

} // namespace zr
