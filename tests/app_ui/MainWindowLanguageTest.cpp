#include "MainWindowFixture.h"

#include "tests/support/WindowTexts.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QPushButton>

namespace zr::test {
namespace {

// What the main window shows in one language.
struct MainWindowTexts {
    Language Which;
    const char* DatabaseTitle;  // of the first group
    const char* ConnectCaption; // of its button
    const char* Failure;        // the message of a connect that fails
    const char* OpenButtons;    // of the report file dialog: open and cancel
};

const MainWindowTexts Languages[] = {
    {Language::English, "Database", "&Connect", "Could not connect", "&Open|Cancel"},
    {Language::Swedish, "Databas", "&Anslut", "Kunde inte ansluta", "&Öppna|Avbryt"},
};

// The window made while the language's translations are installed.
class MainWindowLanguage : public InLanguage<MainWindow, MainWindowTexts> {};

TEST_P(MainWindowLanguage, TheWindowItsMessagesAndItsFileDialogSpeakTheLanguage) {
    const MainWindowTexts& language = GetParam();
    EXPECT_EQ(Find<QGroupBox>("GroupBox1")->title(), language.DatabaseTitle);
    EXPECT_EQ(Find<QPushButton>("Button1")->text(), language.ConnectCaption);
    EXPECT_EQ(Listed(ForeignTexts(*form_, language.Which)), "");

    ConnectSqlite(dir_.filePath(QStringLiteral("missing.sqlite")));
    EXPECT_EQ(Listed(TakeMessages()), language.Failure);

    auto* dialog = Find<QFileDialog>("OpenDialog1");
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->show();
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(Listed({buttons->button(QDialogButtonBox::Open)->text(),
                      buttons->button(QDialogButtonBox::Cancel)->text()}),
              language.OpenButtons);
    EXPECT_EQ(Listed(ForeignTexts(*dialog, language.Which)), "");
    dialog->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowLanguage, ::testing::ValuesIn(Languages),
                         LanguageName());

} // namespace
} // namespace zr::test
