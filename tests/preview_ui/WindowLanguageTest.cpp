#include "PreviewFormFixture.h"
#include "UiTestSupport.h"

#include "preview/ui/FormSettings.h"
#include "preview/ui/PageSetupDlg.h"
#include "tests/support/WindowTexts.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace zr::test {
namespace {

// What the preview window and the page setup dialog show in one language.
struct WindowLanguage {
    Language Which;
    const char* PrintName;       // the print button's accessible name
    const char* PageStatus;      // the status panel on page 1 of 2
    const char* SaveButtons;     // of the save dialog: save and cancel
    const char* RefusedSave;     // the message box's text, up to the file
    const char* SetAsDefault;    // the page setup dialog's button
    const char* Question;        // its question
    const char* QuestionButtons; // yes, no and cancel
};

const WindowLanguage Languages[] = {
    {Language::English, "Print", "Page 1 of 2", "&Save|Cancel", "Cannot save \"", "Set as default",
     "Are you sure you want to save these settings as the default?", "&Yes|&No|Cancel"},
    {Language::Swedish, "Skriv ut", "Sida 1 av 2", "&Spara|Avbryt", "Kan inte spara \"",
     "Ange som standard", "Är du säker på att du vill spara dessa inställningar som standard?",
     "&Ja|&Nej|Avbryt"},
};

// The windows made while the language's translations are installed.
class WindowLanguageTest : public InLanguage<PreviewFormTest, WindowLanguage> {};

TEST_P(WindowLanguageTest, ThePreviewWindowAndItsDialogsSpeakTheLanguage) {
    const WindowLanguage& language = GetParam();
    TPreviewPrinter printer;
    Record(printer, Pages(2));
    const auto form = Open(printer);
    EXPECT_EQ(form->PrintBut->accessibleName(), language.PrintName);
    EXPECT_EQ(form->StatusText(1), language.PageStatus);
    EXPECT_EQ(Listed(ForeignTexts(*form, language.Which)), "");

    // Saving as a file type it cannot write: the save dialog, then the message box.
    QTemporaryDir folder;
    QStringList dialogTexts;
    QStringList foreign;
    QString refused;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible())
            return false;
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        dialogTexts = {buttons->button(QDialogButtonBox::Save)->text(),
                       buttons->button(QDialogButtonBox::Cancel)->text()};
        foreign = ForeignTexts(*dialog, language.Which);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(folder.filePath(QStringLiteral("pages.txt")));
        buttons->button(QDialogButtonBox::Save)->click();
        return true;
    });
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || !box->isVisible())
            return false;
        refused = box->text();
        box->accept();
        return true;
    });
    form->SaveBut->click();
    EXPECT_EQ(Listed(dialogTexts), language.SaveButtons);
    EXPECT_EQ(Listed(foreign), "");
    EXPECT_TRUE(refused.startsWith(QString::fromUtf8(language.RefusedSave)))
        << refused.toStdString();
}

TEST_P(WindowLanguageTest, ThePageSetupDialogAndItsQuestionSpeakTheLanguage) {
    const WindowLanguage& language = GetParam();
    TPreviewPrinter printer;
    TPageSetupForm dialog;
    dialog.Options = &printer.TextOptions();
    dialog.PreviewPrinter = &printer;
    EXPECT_EQ(Find<QPushButton>(dialog, "SetDefaultBut").text(), language.SetAsDefault);
    EXPECT_EQ(Listed(ForeignTexts(dialog, language.Which)), "");

    QString question;
    QStringList buttons;
    OnNextModal<QMessageBox>([&](QMessageBox& box) {
        question = box.text();
        for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            buttons << box.button(button)->text();
        box.button(QMessageBox::Cancel)->click();
    });
    Find<QPushButton>(dialog, "SetDefaultBut").click();
    EXPECT_EQ(question, QString::fromUtf8(language.Question));
    EXPECT_EQ(Listed(buttons), language.QuestionButtons);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguageTest, ::testing::ValuesIn(Languages),
                         LanguageName());

} // namespace
} // namespace zr::test
