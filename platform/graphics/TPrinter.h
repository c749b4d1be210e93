#pragma once

#include "TMetafile.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace zr {

enum class TPrinterOrientation { poPortrait, poLandscape };

class PrintTarget; // where the pages of a print job go: a CUPS queue or a file

// The global printer object: the installed printers, the current one, its settings and
// device metrics, and print jobs that take whole recorded pages.
class TPrinter {
public:
    static TPrinter& Global();

    QStringList Printers() const; // installed printers (CUPS queues) plus a chosen file target
    int PrinterIndex() const;
    void SetPrinterIndex(int index);

    QString Title;
    int Copies = 1;
    TPrinterOrientation Orientation() const { return orientation_; }
    // Raises Exception "There is no default printer currently selected" without a printer.
    void SetOrientation(TPrinterOrientation orientation);
    QString CanvasFontName = QStringLiteral("Arial");

    bool CanCopy() const; // the printer makes copies itself
    // Raises Exception without a printer.
    TDeviceMetrics Metrics() const;

    void BeginDoc();
    void NewPage();
    void DrawPage(const TMetafile& page); // at its recorded size, top left at (0, 0)
    void EndDoc();

    // Replaces the current printer by a file target (PDF, PNG, SVG or JSON by extension).
    void SetTarget(std::unique_ptr<PrintTarget> target);
    PrintTarget* Target() const;

    ~TPrinter();

private:
    TPrinter();
    TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zr
