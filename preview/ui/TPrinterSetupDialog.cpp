/*
 * Copies the current printer's selection and orientation into a temporary QPrinter, lets Qt's
 * print dialog edit that, and writes both back on acceptance.
 */
#include "TPrinterSetupDialog.h"

#include "platform/graphics/TPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

namespace zr {

bool TPrinterSetupDialog::Execute(QWidget* parent) {
    TPrinter& printer = TPrinter::Global();
    const QStringList names = printer.Printers();
    QPrinter setup;
    if (printer.PrinterIndex() >= 0)
        setup.setPrinterName(names.at(printer.PrinterIndex()));
    setup.setPageOrientation(printer.Orientation() == TPrinterOrientation::poLandscape
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait);
    QPrintDialog dialog(&setup, parent);
    dialog.setOptions({});
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A name that is not in the list taken before the dialog gives -1 and leaves the selection as
    // it was.
    if (const int chosen = int(names.indexOf(setup.printerName())); chosen >= 0)
        printer.SetPrinterIndex(chosen);
    // The index is read again because the step above may have just selected a printer.
    if (printer.PrinterIndex() >= 0)
        printer.SetOrientation(setup.pageLayout().orientation() == QPageLayout::Landscape
                                   ? TPrinterOrientation::poLandscape
                                   : TPrinterOrientation::poPortrait);
    return true;
}

} // namespace zr
