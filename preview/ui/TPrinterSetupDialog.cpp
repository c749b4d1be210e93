/*
 * Runs Qt's print dialog as printer setup and carries a confirmed choice over to the current
 * printer. A temporary QPrinter holds the choice in between: it is preset from the current
 * printer, changed by the dialog and read back only after the user confirms.
 */
#include "TPrinterSetupDialog.h"

#include "PrintDialogSetup.h"

#include "platform/Exception.h"
#include "platform/graphics/TPrinter.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace zr {

bool TPrinterSetupDialog::Execute(QWidget* parent) {
    TPrinter& printer = TPrinter::Global();
    printer.Refresh(); // a printer installed since the queues were read is offered too
    if (printer.Printers().isEmpty()) {
        QMessageBox::information(parent, tr("Skrivarinställningar"), tr("Ingen skrivare hittades"));
        return false;
    }
    // Asked after the refresh, because the answer depends on the current printer's place in the
    // list; empty unless a PDF file is current.
    const QString pdfFile = PrintDialogSetup::CurrentPdfFile();
    QPrinter setup;
    PrintDialogSetup::Preset(setup, pdfFile);
    QPrintDialog dialog(&setup, parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    PrintDialogSetup::Restrict(dialog, PrintDialogSetup::Purpose::PrinterSetup, pdfFile);
    dialog.setWindowTitle(tr("Skrivarinställningar"));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    try {
        // The printer comes first, so that orientation and paper are set on the new choice; if it
        // throws, neither is touched.
        PrintDialogSetup::Choose(setup);
        printer.SetOrientation(setup.pageLayout().orientation() == QPageLayout::Landscape
                                   ? TPrinterOrientation::poLandscape
                                   : TPrinterOrientation::poPortrait);
        printer.SetPaperSize(setup.pageLayout().pageSize());
    } catch (const Exception& error) {
        QMessageBox::warning(parent, tr("Skrivarinställningar"), error.Message());
        return false;
    }
    return true;
}

} // namespace zr
