// The preview window's printing, printer setup and saving, and its creation by Preview.
#include "../../platform/Exception.h"
#include "../../platform/graphics/FileTarget.h"
#include "../../platform/graphics/PrintTarget.h"
#include "../../platform/graphics/TPrinter.h"
#include "../PrevPrinter.h"
#include "PrevForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

static void InitPreviewResources() {
    Q_INIT_RESOURCE(PrevForm);
}

namespace zr {

namespace {

// The PDF file that is the current printer, if one is.
QString CurrentPdfFile() {
    const TPrinter& global = TPrinter::Global();
    const PrintTarget* target = global.Target();
    if (!target || global.PrinterIndex() != global.Printers().size() - 1 ||
        QFileInfo(target->Name()).suffix().compare(u"pdf", Qt::CaseInsensitive) != 0)
        return {};
    return target->Name();
}

// The print dialog starts at the current printer: the queue of that name, or for a PDF file
// its print to file with that file.
void PresetPrinter(QPrinter& printer) {
    const TPrinter& global = TPrinter::Global();
    if (const QString file = CurrentPdfFile(); !file.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    } else if (const int index = global.PrinterIndex(); index >= 0) {
        printer.setPrinterName(global.Printers().value(index));
    }
}

void PresetFileChoice(QPrintDialog& dialog) {
    // The dialog picks a queue over a file that its printer names, as long as there are
    // queues: select its print to file (the last entry, there once the dialog is shown) as a
    // user would.
    const QString file = CurrentPdfFile();
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (file.isEmpty() || !printers || !name)
        return;
    printers->setCurrentIndex(printers->count() - 1);
    name->setText(file);
}

// Makes the dialog's choice the current printer: its queue, or its print to file.
void ChoosePrinter(const QPrinter& printer) {
    TPrinter& global = TPrinter::Global();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        global.SetTarget(FileTarget::ForFile(printer.outputFileName()));
        return;
    }
    const int index = int(global.Printers().indexOf(printer.printerName()));
    if (index >= 0)
        global.SetPrinterIndex(index);
}

// The print dialog chooses the printer (or a PDF file) only: the pages and copies come from
// the preview printer, so the dialog's tab of page range and copies is hidden.
void HideCopies(QPrintDialog& dialog) {
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    QTimer::singleShot(0, &dialog, [&dialog] { PresetFileChoice(dialog); });
    if (auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs")))
        if (QWidget* copies = tabs->findChild<QWidget*>(QStringLiteral("copiesTab")))
            tabs->setTabVisible(tabs->indexOf(copies), false);
}

TPrinterOrientation OrientationOf(const QPrinter& printer) {
    return printer.pageLayout().orientation() == QPageLayout::Landscape
               ? TPrinterOrientation::poLandscape
               : TPrinterOrientation::poPortrait;
}

} // namespace

void TPreviewForm::Install() {
    InitPreviewResources();
    TPreviewPrinter::SetPreviewHook([](TPreviewPrinter& printer) { ShowModal(printer); });
}

void TPreviewForm::ShowModal(TPreviewPrinter& printer) {
    TPreviewForm form;
    form.PreviewPrinter = &printer;
    if (printer.ShowGrid)
        form.GridBut->setChecked(true);
    switch (printer.ZoomOption) {
    case TZoomOption::zoFitToPage:
        form.ZoomBox->setCurrentIndex(0);
        break;
    case TZoomOption::zoFitToWidth:
        form.ZoomBox->setCurrentIndex(1);
        break;
    case TZoomOption::zoTwoPages:
        form.TwoPageBut->setChecked(true);
        break;
    case TZoomOption::zoCustom:
        // "Anpassad" at ZoomVal percent.
        form.ZoomBox->setCurrentIndex(2);
        form.Zoom = printer.ZoomVal / 100.0;
        break;
    }
    form.ScrollBox1Resize();
    form.exec();
}

void TPreviewForm::PrintButClick() {
    QPrinter printer;
    PresetPrinter(printer);
    QPrintDialog dialog(&printer, this);
    HideCopies(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        ChoosePrinter(printer);
        PreviewPrinter->Print();
    } catch (const Exception& error) {
        QMessageBox::warning(this, windowTitle(), tr("Fel i utskrift: ") + error.Message());
    }
}

void TPreviewForm::PrintSetupButClick() {
    // Qt has no printer setup dialog of its own: the print dialog with an OK button chooses
    // the printer, and its properties the paper and orientation.
    QPrinter printer;
    PresetPrinter(printer);
    printer.setPageOrientation(PreviewPrinter->Orientation == TPrinterOrientation::poLandscape
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, this);
    HideCopies(dialog);
    dialog.setWindowTitle(tr("Skrivarinställningar"));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        ChoosePrinter(printer);
        TPrinter::Global().SetOrientation(OrientationOf(printer));
    } catch (const Exception& error) {
        QMessageBox::warning(this, windowTitle(), error.Message());
        return;
    }
    PreviewPrinter->Orientation = TPrinter::Global().Orientation();
    close();
    PreviewPrinter->Preview();
}

void TPreviewForm::SaveToFile(const QString& path) {
    const QString type = QFileInfo(path).suffix().toLower();
    if (type != u"pdf" && type != u"png" && type != u"svg")
        throw Exception(tr("Cannot save \"%1\": the file type is not PDF, PNG or SVG").arg(path));
    const std::unique_ptr<FileTarget> target = FileTarget::ForFile(path);
    target->BeginDoc(PrintJob{PreviewPrinter->Title, PreviewPrinter->Orientation});
    for (int page = 0; page < PreviewPrinter->PageCount(); ++page)
        target->AddPage(PreviewPrinter->Pages(page));
    // A preview without pages is saved as one blank page: PDF readers refuse a document
    // without pages, and a picture file needs a picture.
    if (PreviewPrinter->PageCount() == 0) {
        TMetafile blank;
        blank.Metrics = PageDevice();
        target->AddPage(blank);
    }
    target->EndDoc();
}

void TPreviewForm::SaveButClick() {
    QString title = PreviewPrinter->Title.isEmpty() ? tr("rapport") : PreviewPrinter->Title;
    title.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Spara som"), title + QStringLiteral(".pdf"),
                                     tr("PDF (*.pdf);;PNG (*.png);;SVG (*.svg)"));
    if (path.isEmpty())
        return;
    try {
        SaveToFile(path);
    } catch (const Exception& error) {
        QMessageBox::warning(this, windowTitle(), error.Message());
    }
}

} // namespace zr
