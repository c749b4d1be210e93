#include "MainWindowFixture.h"
#include "preview/PrevPrinter.h"
#include "tests/engine/TestPrinter600.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileDialog>
#include <QTimer>

namespace zr::test {
namespace {

// "Skriv Ut" with the preview window replaced by a recorder of the previews reached.
class MainWindowPrint : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        TestPrinter600::Install();
        TPreviewPrinter::SetPreviewHook([this](TPreviewPrinter& preview) {
            previews_ << QStringLiteral("%1: %2 pages").arg(preview.Title).arg(preview.PageCount());
        });
    }
    void TearDown() override {
        TPreviewPrinter::SetPreviewHook({});
        MainWindow::TearDown();
    }
    QString Template(const QString& text) {
        QFile file(dir_.filePath("kunder.ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return file.fileName();
    }
    QString CustomerList() {
        return Template("[General]\nTITEL=Kunder :PARA1\nROWHEIGHT=5\nSTARTROW=30\nMAXROW=260\n"
                        "[mall]\n\nTEXT,20,15,14,Kunder,0\n"
                        "[RowData]\nSELECT Name FROM Customer ORDER BY CustomerId\n"
                        "TEXT,20,#STARTROW#,10,,0\n");
    }

    QStringList previews_;
};

TEST_F(MainWindowPrint, ThePresetPathIsNoTemplate) {
    Click("SpeedButton2");
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].split(u'\n').first(), "Fel i utskrift: Kan inte hitta rapporten Edit3");
    EXPECT_TRUE(previews_.isEmpty());
}

// Without "Anslut" the print entry has no connection string, and the first query fails.
TEST_F(MainWindowPrint, BeforeAnyConnectTheFirstQueryFails) {
    Type("Edit3", CustomerList());
    Type("Edit6", "alla");
    Click("SpeedButton2");
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"Fel i utskrift: ")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(u"No connection string")) << messages[0].toStdString();
}

// The report runs on the connection of the last "Anslut" and ends in the preview; the
// parameters reach the title, and without them the template's :PARA1 is unset.
TEST_F(MainWindowPrint, AGoodTemplateEndsInThePreview) {
    ConnectSqlite(database_);
    TakeMessages();
    Type("Edit3", CustomerList());
    Type("Edit6", "alla;x");
    Click("SpeedButton2");
    EXPECT_EQ(TakeMessages(), QStringList());
    EXPECT_EQ(previews_, QStringList{"KUNDER ALLA: 1 pages"});

    Type("Edit6", "");
    Click("SpeedButton2");
    // The message box says where, on a line of its own.
    EXPECT_EQ(TakeMessages(),
              QStringList{"Fel i utskrift: Invalid variant operation: :PARA1 has no value\n"
                          "  i kunder.ini, [General] rad 2: TITEL=Kunder :PARA1"});
    EXPECT_EQ(previews_.size(), 1);
}

// The file dialog puts the confirmed file's full name into the path; cancelled, nothing.
TEST_F(MainWindowPrint, TheFileButtonsTakeTheChosenFile) {
    const QString report = CustomerList();
    const struct {
        const char* button;
        const char* dialog;
        const char* edit;
        QString file;
    } cases[] = {
        {"SpeedButton1", "OpenDialog1", "Edit3", report},
        {"SpeedButton3", "OpenDialog2", "Edit1", database_},
    };
    ChooseProvider(QStringLiteral("SQLite"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* dialog = form_->findChild<QFileDialog*>(c.dialog);
        ASSERT_NE(dialog, nullptr);
        const QString before = Find<QLineEdit>(c.edit)->text();
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        Click(c.button);
        EXPECT_EQ(Find<QLineEdit>(c.edit)->text(), before);
        QTimer::singleShot(0, dialog, [dialog, &c] {
            // As a user types the name into the dialog's file name field.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(c.file);
            static_cast<QDialog*>(dialog)->accept(); // as the Open button does
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog refused " << c.file.toStdString();
                dialog->reject();
            }
        });
        Click(c.button);
        EXPECT_EQ(Find<QLineEdit>(c.edit)->text(), c.file);
    }
}

} // namespace
} // namespace zr::test
