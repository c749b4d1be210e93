// The preview window's printing, printer setup and saving, and its creation by Preview.
#include "../../platform/Exception.h"
#include "../../platform/graphics/FileTarget.h"
#include "../../platform/graphics/PrintTarget.h"
#include "../../platform/graphics/TPrinter.h"
#include "../PrevPrinter.h"
#include "PrevForm.h"
#include "PrintDialogSetup.h"
#include "TPrinterSetupDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>

static void InitPreviewResources() {
    Q_INIT_RESOURCE(PrevForm);
}

namespace zr {

namespace {

// The PDF file the print dialog offers: the current printer's, or while the virtual printer
// stands in for none (and there is no queue to choose), the proposed one.
QString OfferedPdfFile(const QString& proposed) {
    const TPrinter& global = TPrinter::Global();
    if (global.Virtual() && global.Printers().isEmpty())
        return proposed;
    return PrintDialogSetup::CurrentPdfFile();
}

// The folder a preview last saved to, for the next proposal.
QString& LastSaveFolder() {
    static QString folder;
    return folder;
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

QString TPreviewForm::IdleHint() {
    const TPrinter& printer = TPrinter::Global();
    if (!printer.Virtual())
        return {};
    return tr("Ingen skrivare: sidorna visas för %1").arg(printer.VirtualPaper.Size.key());
}

void TPreviewForm::PrintButClick() {
    TPrinter& global = TPrinter::Global();
    const bool noPrinter = global.Virtual();
    const QString pdfFile = OfferedPdfFile(ProposedFile(QStringLiteral("pdf")));
    QPrinter printer;
    PrintDialogSetup::Preset(printer, pdfFile);
    QPrintDialog dialog(&printer, this);
    PrintDialogSetup::Restrict(dialog, PrintDialogSetup::Purpose::Print, pdfFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        PrintDialogSetup::Choose(printer);
        // A file printed to in place of a missing printer is this print's only: the next
        // request looks for a printer again.
        const auto release = qScopeGuard([&] {
            if (noPrinter && global.Target())
                global.SetTarget(nullptr);
        });
        PreviewPrinter->Print();
    } catch (const Exception& error) {
        QMessageBox::warning(this, windowTitle(), tr("Fel i utskrift: ") + error.Message());
    }
}

void TPreviewForm::PrintSetupButClick() {
    if (!PrinterSetupDialog1->Execute(this))
        return;
    const TPrinterOrientation chosen = TPrinter::Global().Orientation();
    PreviewPrinter->Orientation = chosen;
    close();
    // The request runs again for the chosen printer, paper and orientation where it can;
    // else the same pages open again.
    if (PreviewPrinter->OnRunAgain)
        PreviewPrinter->OnRunAgain(chosen);
    else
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

QString TPreviewForm::ProposedFile(const QString& extension) const {
    QString name = PreviewPrinter && !PreviewPrinter->DocumentName.isEmpty()
                       ? PreviewPrinter->DocumentName
                       : tr("rapport");
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    const QString folder = LastSaveFolder().isEmpty() ? QDir::currentPath() : LastSaveFolder();
    return QDir(folder).filePath(name + u'.' + extension);
}

void TPreviewForm::SaveButClick() {
    static const QStringList extensions = {QStringLiteral("pdf"), QStringLiteral("png"),
                                           QStringLiteral("svg")};
    QFileDialog dialog(this, tr("Spara som"), QString(),
                       tr("PDF (*.pdf);;PNG (*.png);;SVG (*.svg)"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extensions.first());
    dialog.selectFile(ProposedFile(extensions.first()));
    // Another format proposes the same name with its extension.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const QString extension = extensions.value(dialog.nameFilters().indexOf(filter));
        if (extension.isEmpty())
            return;
        dialog.setDefaultSuffix(extension);
        dialog.selectFile(QFileInfo(ProposedFile(extension)).fileName());
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    try {
        SaveToFile(path);
        LastSaveFolder() = QFileInfo(path).absolutePath();
    } catch (const Exception& error) {
        QMessageBox::warning(this, windowTitle(), error.Message());
    }
}

} // namespace zr
