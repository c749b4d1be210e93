#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;

namespace Ui {
class PageSetupForm;
}

namespace zr {

class TFontDialog;
class TFormSettings;
class TPreviewPrinter;
class TPrinterSetupDialog;
class TTextOptions;
struct TFont;
enum class TUnits;

// The page setup dialog: margins and their unit, header, footer, page number and
// orientation of one preview printer's text options. "Ange som standard" keeps the entries
// as the user's defaults (under Software\zreport\PageSetupForm); LoadDefaults applies them
// without showing the dialog.
//
// A caller sets Options and PreviewPrinter, then either runs the dialog (showing it loads
// the options, OK stores them, Cancel stores nothing) or calls LoadDefaults.
class TPageSetupForm : public QDialog {
    Q_OBJECT
public:
    explicit TPageSetupForm(QWidget* owner = nullptr);
    ~TPageSetupForm() override;

    TFormSettings* Settings; // owned by the dialog
    TTextOptions* Options = nullptr;
    TPreviewPrinter* PreviewPrinter = nullptr;

    void LoadFromOptions();
    // A margin text that does not convert leaves that margin as it is (OK checks the texts
    // first and names the field instead).
    void StoreToOptions();
    // The stored defaults replace the options; entries without one keep the options' value.
    void LoadDefaults();

    // Makes TPreviewPrinter::Loaded apply the stored defaults (through LoadDefaults).
    static void InstallLoadedHook();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InchButClick(QObject* sender);
    void PortButClick();
    void ChooseFont(TFontDialog& component, TFont& optionFont);
    void PrinterSetupButClick();
    void SetDefaultButClick();
    void OKButClick();
    // The first margin edit whose text does not convert, named and focused; false then.
    bool CheckMargins();
    QList<QLineEdit*> MarginEdits() const;

    std::unique_ptr<Ui::PageSetupForm> ui_;
    TPrinterSetupDialog* PrinterSetupDialog1;
    TFontDialog* FooterFontDialog;
    TFontDialog* HeaderFontDialog;
    TFontDialog* PageNumFontDialog;
    TUnits editUnits_; // the unit the margin edits show
};

} // namespace zr
