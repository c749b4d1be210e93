#include "PrintDialogSetup.h"

#include "../../platform/graphics/FileTarget.h"
#include "../../platform/graphics/PrintTarget.h"
#include "../../platform/graphics/TPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTimer>

namespace zr {

namespace {

// Selects the dialog's print to file with the file, as a user would: the dialog picks a queue
// over a file that its printer names, as long as there are queues. The print to file is the
// last printer entry, there once the dialog is shown.
void PresetFileChoice(QPrintDialog& dialog, const QString& file) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (file.isEmpty() || !printers || !name)
        return;
    printers->setCurrentIndex(printers->count() - 1);
    name->setText(file);
}

void HideTab(QTabWidget& tabs, QWidget* page) {
    if (page && tabs.indexOf(page) >= 0)
        tabs.setTabVisible(tabs.indexOf(page), false);
}

// The properties of the dialog's printer, a window of its own made when first asked for: of
// them only the paper and the orientation.
class PropertiesRestriction : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() &&
            qstrcmp(widget->metaObject()->className(), "QPrintPropertiesDialog") == 0)
            Restrict(*widget);
        return false;
    }

private:
    static void Restrict(QWidget& properties) {
        for (const char* name :
             {"pagesPerSheetButtonGroup", "groupBox", "paperSourceLabel", "paperSource"})
            if (QWidget* page = properties.findChild<QWidget*>(QStringLiteral("pageSetup")))
                if (auto* part = page->findChild<QWidget*>(QString::fromLatin1(name)))
                    part->hide();
        if (auto* tabs = properties.findChild<QTabWidget*>(QStringLiteral("tabs"))) {
            HideTab(*tabs, properties.findChild<QWidget*>(QStringLiteral("QCupsJobWidget")));
            HideTab(*tabs, properties.findChild<QWidget*>(QStringLiteral("cupsPropertiesPage")));
        }
        properties.adjustSize(); // without the room of what is hidden
    }
};

} // namespace

QString PrintDialogSetup::CurrentPdfFile() {
    const TPrinter& global = TPrinter::Global();
    const PrintTarget* target = global.Target();
    if (!target || global.PrinterIndex() != global.Printers().size() - 1 ||
        QFileInfo(target->Name()).suffix().compare(u"pdf", Qt::CaseInsensitive) != 0)
        return {};
    return target->Name();
}

void PrintDialogSetup::Preset(QPrinter& printer, const QString& pdfFile) {
    const TPrinter& global = TPrinter::Global();
    if (!pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
    } else if (const int index = global.PrinterIndex(); index >= 0) {
        printer.setPrinterName(global.Printers().value(index));
    }
    if (const std::optional<QPageSize> paper = global.PaperSize())
        printer.setPageSize(*paper);
    printer.setPageOrientation(global.Orientation() == TPrinterOrientation::poLandscape
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
}

void PrintDialogSetup::Restrict(QPrintDialog& dialog, Purpose purpose, const QString& pdfFile) {
    dialog.setOptions(purpose == Purpose::PrinterSetup ? QAbstractPrintDialog::PrintToFile |
                                                             QAbstractPrintDialog::PrintShowPageSize
                                                       : QAbstractPrintDialog::PrintToFile);
    QTimer::singleShot(0, &dialog, [&dialog, pdfFile] { PresetFileChoice(dialog, pdfFile); });
    // The tabs of copies, page range, colour and duplex, and the button that opens them.
    if (auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"))) {
        HideTab(*tabs, tabs->findChild<QWidget*>(QStringLiteral("copiesTab")));
        HideTab(*tabs, tabs->findChild<QWidget*>(QStringLiteral("optionsTab")));
        tabs->hide();
    }
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->standardButton(button) == QDialogButtonBox::NoButton)
                button->hide();
    qApp->installEventFilter(new PropertiesRestriction(&dialog));
}

void PrintDialogSetup::Choose(const QPrinter& printer) {
    TPrinter& global = TPrinter::Global();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const PaperSetup paper = global.Virtual() ? global.VirtualPaper : PaperSetup();
        global.SetTarget(FileTarget::ForFile(printer.outputFileName(), paper));
        return;
    }
    int index = int(global.Printers().indexOf(printer.printerName()));
    if (index < 0) { // a queue installed since the list was read
        global.Refresh();
        index = int(global.Printers().indexOf(printer.printerName()));
    }
    if (index >= 0)
        global.SetPrinterIndex(index);
}

} // namespace zr
