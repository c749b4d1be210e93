/*
 * Shows the page setup of a TPreviewPrinter as texts, buttons and lists, and writes the entries
 * back. Options and PreviewPrinter must be set before the dialog is shown or LoadDefaults is
 * called. A shown dialog loads the options in showEvent, and OK checks the margins, stores
 * everything and closes. The loaded hook uses a dialog that is never shown: it loads the options,
 * lays the stored defaults over them and stores the result. Margins are edited as texts in the
 * unit of editUnits_, while the options keep their own unit until StoreToOptions.
 */
#include "PageSetupDlg.h"

#include "FormSettings.h"
#include "SettingsFileMessages.h"
#include "TFontDialog.h"
#include "TPrinterSetupDialog.h"
#include "ui_PageSetupDlg.h"

#include "platform/ESettingsFileError.h"
#include "platform/Exception.h"
#include "platform/SysUtils.h"
#include "platform/graphics/TPrinter.h"
#include "preview/PrevPrinter.h"

#include <QMessageBox>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

// The resources of a static library are registered by name, outside any namespace.
static void InitPreviewResources() {
    // Without this call the linker may leave out the resources of a static library.
    Q_INIT_RESOURCE(preview);
}

namespace zr {

namespace {

constexpr double kInchesPerCentimetre = 0.3937007874015748;
constexpr double kCentimetresPerInch = 2.54;
// Larger stored margins are skipped: no page is that large, in either unit.
constexpr double kLargestMargin = 10000;

QString FormatLength(double value) {
    return FormatNumber(value, 2);
}

// A text that does not convert leaves the option as it is: only LoadDefaults meets one (a
// stored text), since OK checks the texts first.
void StoreLength(const QLineEdit& edit, double& option) {
    if (double value = 0; TryStrToFloat(edit.text(), value))
        option = value;
}

// No selection (also a stored index outside the list) leaves the option as it is.
template <class Enum> Enum FromIndex(const QComboBox& list, Enum current) {
    // The cast relies on the list entries standing in the order of the enum: entry 2 of an
    // alignment list is taCenter.
    return list.currentIndex() < 0 ? current : static_cast<Enum>(list.currentIndex());
}

} // namespace

TPageSetupForm::TPageSetupForm(QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::PageSetupForm>()), editUnits_(TUnits::unInches) {
    // Must come before setupUi, so that the form finds its resources.
    InitPreviewResources();
    ui_->setupUi(this);
    // The dialogs and the settings object are children of this window, and Qt deletes them with
    // it.
    PrinterSetupDialog1 = new TPrinterSetupDialog(this);
    FooterFontDialog = new TFontDialog(this);
    // The settings store names each value after its object name, so changing one of these names
    // loses the default stored under it.
    FooterFontDialog->setObjectName(QStringLiteral("FooterFontDialog"));
    HeaderFontDialog = new TFontDialog(this);
    HeaderFontDialog->setObjectName(QStringLiteral("HeaderFontDialog"));
    PageNumFontDialog = new TFontDialog(this);
    PageNumFontDialog->setObjectName(QStringLiteral("PageNumFontDialog"));
    ui_->InchBut->setFocus();
    // "Skrivarinställningar..." fits its text in every language: it keeps its place and
    // grows to the right where the text needs it.
    QPushButton& printerSetup = *ui_->PrinterSetupBut;
    printerSetup.resize(std::max(printerSetup.width(), printerSetup.sizeHint().width()),
                        printerSetup.height());

    // The clicked signal comes from the user only, not from setChecked, so loading the options
    // does not convert the margins.
    for (QRadioButton* button : {ui_->InchBut, ui_->CentBut})
        connect(button, &QRadioButton::clicked, this, [this, button] { InchButClick(button); });
    // The toggled signal also follows setChecked, so the picture changes when the printer setup
    // dialog picks the orientation.
    for (QRadioButton* button : {ui_->PortBut, ui_->LandBut})
        connect(button, &QRadioButton::toggled, this, &TPageSetupForm::PortButClick);
    // Options is read at the time of the click, so it can be set after construction.
    connect(ui_->HdrFontBut, &QPushButton::clicked, this,
            [this] { ChooseFont(*HeaderFontDialog, Options->HeaderFont); });
    connect(ui_->FtrFontBut, &QPushButton::clicked, this,
            [this] { ChooseFont(*FooterFontDialog, Options->FooterFont); });
    connect(ui_->PageNumFontBut, &QPushButton::clicked, this,
            [this] { ChooseFont(*PageNumFontDialog, Options->PageNumFont); });
    connect(ui_->PrinterSetupBut, &QPushButton::clicked, this,
            &TPageSetupForm::PrinterSetupButClick);
    connect(ui_->SetDefaultBut, &QPushButton::clicked, this, &TPageSetupForm::SetDefaultButClick);
    connect(ui_->OKBut, &QPushButton::clicked, this, &TPageSetupForm::OKButClick);
    connect(ui_->CancelBut, &QPushButton::clicked, this, &QDialog::reject);

    // FormCreate: the entries are kept as values only, never the window's place.
    Settings = new TFormSettings(this);
    Settings->SavePosition = false;
    // Switched on only while SetDefaultButClick saves.
    Settings->SaveValues = false;
    Settings->LoadValues = true;
}

// Defined here because unique_ptr needs the complete form class to delete it.
TPageSetupForm::~TPageSetupForm() = default;

// Makes the stored defaults apply to a printer when its Loaded is called. The dialog lives only
// for the call and writes straight into the printer's own options.
void TPageSetupForm::InstallLoadedHook() {
    TPreviewPrinter::SetLoadedHook([](TPreviewPrinter& printer) {
        TPageSetupForm dialog;
        dialog.Options = &printer.TextOptions();
        dialog.PreviewPrinter = &printer;
        dialog.LoadDefaults();
    });
}

// LoadDefaults matches saved texts to edits by position, so the order must be the same at every
// call.
QList<QLineEdit*> TPageSetupForm::MarginEdits() const {
    return {ui_->TopEdit, ui_->LeftEdit,      ui_->RightEdit,
            ui_->BotEdit, ui_->HdrMarginEdit, ui_->FtrMarginEdit};
}

void TPageSetupForm::showEvent(QShowEvent* event) {
    // A spontaneous event comes from the window system, for instance when a minimised window
    // returns. Loading then would overwrite what the user has typed.
    if (!event->spontaneous()) {
        LoadFromOptions();
        // The font dialog components carry the fonts in use, so that OK keeps them and
        // "Ange som standard" stores them.
        HeaderFontDialog->Font = Options->HeaderFont;
        FooterFontDialog->Font = Options->FooterFont;
        PageNumFontDialog->Font = Options->PageNumFont;
    }
    QDialog::showEvent(event);
}

void TPageSetupForm::LoadFromOptions() {
    const TTextOptions& options = *Options;
    // Set directly, since checking the button below emits no clicked signal and InchButClick does
    // not run.
    editUnits_ = PreviewPrinter->Units();
    // A radio button of a pair is unchecked by checking the other.
    (editUnits_ == TUnits::unInches ? ui_->InchBut : ui_->CentBut)->setChecked(true);
    ui_->LeftEdit->setText(FormatLength(options.MarginLeft));
    ui_->RightEdit->setText(FormatLength(options.MarginRight));
    ui_->TopEdit->setText(FormatLength(options.MarginTop));
    ui_->BotEdit->setText(FormatLength(options.MarginBottom));
    const bool portrait = PreviewPrinter->Orientation == TPrinterOrientation::poPortrait;
    (portrait ? ui_->PortBut : ui_->LandBut)->setChecked(true);
    // Called explicitly because a button that was already checked emits no toggled signal.
    PortButClick();
    ui_->cbPageLocation->setCurrentIndex(int(options.PrintPageNumber));
    ui_->cbPageNumAlign->setCurrentIndex(int(options.PageNumAlign));
    ui_->PageNumEdit->setText(options.PageNumText);
    ui_->HeaderEdit->setText(options.Header);
    ui_->HdrMarginEdit->setText(FormatLength(options.HeaderMargin));
    ui_->cbHeaderAlign->setCurrentIndex(int(options.HeaderAlign));
    ui_->FooterEdit->setText(options.Footer);
    ui_->FtrMarginEdit->setText(FormatLength(options.FooterMargin));
    ui_->cbFooterAlign->setCurrentIndex(int(options.FooterAlign));
}

void TPageSetupForm::StoreToOptions() {
    TTextOptions& options = *Options;
    // The unit comes first: SetUnits rescales the margins held in the options, and the texts,
    // already in the new unit, then replace them. In the other order the new values would be
    // converted once more.
    PreviewPrinter->SetUnits(ui_->InchBut->isChecked() ? TUnits::unInches : TUnits::unCentimeters);
    StoreLength(*ui_->LeftEdit, options.MarginLeft);
    StoreLength(*ui_->TopEdit, options.MarginTop);
    StoreLength(*ui_->RightEdit, options.MarginRight);
    StoreLength(*ui_->BotEdit, options.MarginBottom);
    PreviewPrinter->Orientation = ui_->PortBut->isChecked() ? TPrinterOrientation::poPortrait
                                                            : TPrinterOrientation::poLandscape;
    options.PrintPageNumber = FromIndex(*ui_->cbPageLocation, options.PrintPageNumber);
    options.PageNumAlign = FromIndex(*ui_->cbPageNumAlign, options.PageNumAlign);
    options.PageNumText = ui_->PageNumEdit->text();
    options.PageNumFont = PageNumFontDialog->Font;
    options.Header = ui_->HeaderEdit->text();
    StoreLength(*ui_->HdrMarginEdit, options.HeaderMargin);
    options.HeaderAlign = FromIndex(*ui_->cbHeaderAlign, options.HeaderAlign);
    options.HeaderFont = HeaderFontDialog->Font;
    options.Footer = ui_->FooterEdit->text();
    StoreLength(*ui_->FtrMarginEdit, options.FooterMargin);
    options.FooterAlign = FromIndex(*ui_->cbFooterAlign, options.FooterAlign);
    options.FooterFont = FooterFontDialog->Font;
}

// Starts from the current options, so that a margin missing from the store keeps its value when
// everything is written back.
void TPageSetupForm::LoadDefaults() {
    LoadFromOptions();
    QStringList margins;
    // The texts are kept before the store overwrites them, as a fallback for the check below.
    for (const QLineEdit* edit : MarginEdits())
        margins << edit->text();
    Settings->LoadSettings();
    // A stored margin that no page can have is skipped, as a value that cannot be read.
    for (QLineEdit* edit : MarginEdits()) {
        const QString shown = margins.takeFirst();
        // The negated comparison also catches a NaN, which a plain "greater than" would let
        // through. A stored 20000 or -20000 goes back to the text shown before, while 10000 is
        // still accepted. Text that does not convert is left for StoreLength to skip.
        if (double value = 0;
            TryStrToFloat(edit->text(), value) && !(std::fabs(value) <= kLargestMargin))
            edit->setText(shown);
    }
    StoreToOptions();
}

void TPageSetupForm::InchButClick(QObject* sender) {
    const TUnits units = sender == ui_->InchBut ? TUnits::unInches : TUnits::unCentimeters;
    // Clicking the button that is already checked emits clicked again, and the margins must not be
    // scaled twice.
    if (units == editUnits_)
        return;
    editUnits_ = units;
    const double factor = units == TUnits::unInches ? kInchesPerCentimetre : kCentimetresPerInch;
    // Only the texts change here: a margin of 1 inch becomes 2.54 on the switch to centimetres,
    // and the options follow in StoreToOptions.
    for (QLineEdit* edit : MarginEdits()) {
        double value = 0;
        if (!TryStrToFloat(edit->text(), value))
            value = 0; // a text that does not convert counts as 0
        edit->setText(FormatLength(value * factor));
    }
}

void TPageSetupForm::PortButClick() {
    ui_->PortShape->setVisible(ui_->PortBut->isChecked());
    ui_->LandShape->setVisible(!ui_->PortBut->isChecked());
}

// Lets the user choose a font in a dialog of its own; cancelling it changes nothing. The choice
// goes into the options at once and also into the component, because StoreToOptions copies the
// component's font over the option and would otherwise bring the old one back.
void TPageSetupForm::ChooseFont(TFontDialog& component, TFont& optionFont) {
    TFontDialog chooser;
    chooser.Font = optionFont;
    if (!chooser.Execute(this))
        return;
    optionFont = chooser.Font;
    component.Font = chooser.Font;
}

void TPageSetupForm::PrinterSetupButClick() {
    // The orientation chosen for the printer is the page's.
    if (!PrinterSetupDialog1->Execute(this))
        return;
    // Read from the global printer after the dialog was confirmed. Only the button changes here;
    // the preview printer gets the orientation in StoreToOptions.
    const bool landscape = TPrinter::Global().Orientation() == TPrinterOrientation::poLandscape;
    (landscape ? ui_->LandBut : ui_->PortBut)->setChecked(true);
}

// Saves the entries as they stand in the controls, without storing them in the options or closing
// the dialog.
void TPageSetupForm::SetDefaultButClick() {
    const auto answer = QMessageBox::warning(
        this, windowTitle(),
        tr("Är du säker på att du vill spara dessa inställningar som standard?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer != QMessageBox::Yes)
        return;
    Settings->SaveValues = true;
    try {
        Settings->SaveSettings();
    } catch (const ESettingsFileError& error) {
        QMessageBox::warning(this, windowTitle(), TSettingsFileMessages::SaveFailure(error));
    }
    Settings->SaveValues = false;
}

// Stops at the first margin that does not convert, names it in a message and selects its text for
// retyping. Nothing has been written to the options by then.
bool TPageSetupForm::CheckMargins() {
    // In the order in which StoreToOptions converts them.
    for (QLineEdit* edit : {ui_->LeftEdit, ui_->TopEdit, ui_->RightEdit, ui_->BotEdit,
                            ui_->HdrMarginEdit, ui_->FtrMarginEdit}) {
        double value = 0;
        if (TryStrToFloat(edit->text(), value))
            continue;
        QMessageBox::warning(
            this, windowTitle(),
            tr("%1: '%2' är inget giltigt tal.").arg(edit->accessibleName(), edit->text()));
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}

void TPageSetupForm::OKButClick() {
    // StoreToOptions passes over an unreadable margin without a word, so the check has to come
    // first; on failure the dialog stays open.
    if (!CheckMargins())
        return;
    StoreToOptions();
    accept();
}

} // namespace zr
