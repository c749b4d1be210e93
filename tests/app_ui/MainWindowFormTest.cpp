/*
 * Checks the main window's form from the outside: texts and presets, layout, the connection fields
 * of each provider, access by keyboard and assistive technology, and a screenshot. The tests find
 * widgets by object name through the MainWindow fixture, which also holds the form, then drive
 * them by choosing providers, resizing and pressing keys. Captions are compared through ShownText,
 * which drops the mnemonic marks; a test of its own covers those.
 */
#include "MainWindowFixture.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QSysInfo>
#include <QToolButton>

namespace zr::test {
namespace {

// Tries each class in turn, since these widgets have no common text accessor. A widget of another
// class, such as the grid, gives an empty text, which is what the component table expects for
// DBGrid1.
QString ShownText(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        text = box->title();
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        text = edit->text();
    else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        text = memo->toPlainText();
    // Takes out the mnemonic marks, so that a caption set as "&Anslut" compares equal to "Anslut".
    return text.remove(u'&');
}

TEST_F(MainWindow, HasTheComponentsWithTheirTextsAndPresets) {
    EXPECT_EQ(form_->windowTitle(), "Form1");
    EXPECT_EQ(form_->size(), QSize(695, 482));
    // A main window to assistive technology (a frame on AT-SPI), found by its caption.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Form1");
    const struct {
        const char* name;
        const char* kind;
        QString text;
    } components[] = {
        {"GroupBox1", "QGroupBox", "Databas"},
        {"Label1", "QLabel", "Server"},
        {"Edit1", "QLineEdit", QSysInfo::machineHostName()},
        {"Label2", "QLabel", "Databas"},
        {"Edit2", "QLineEdit", "Vek_00"},
        {"Button1", "QPushButton", "Anslut"},
        {"GroupBox2", "QGroupBox", "SQL"},
        {"Label3", "QLabel", "Fråga:"},
        {"Memo1", "QPlainTextEdit", "Select * from Customer"},
        {"Button2", "QPushButton", "Kör"},
        {"GroupBox3", "QGroupBox", "Rapport"},
        {"Edit3", "QLineEdit", "Edit3"},
        {"SpeedButton1", "QToolButton", ""},
        {"SpeedButton2", "QToolButton", "Skriv Ut"},
        {"DBGrid1", "QTableView", ""},
        {"Edit6", "QLineEdit", ""},
    };
    for (const auto& c : components) {
        SCOPED_TRACE(c.name);
        const QWidget* widget = Find(c.name);
        ASSERT_NE(widget, nullptr);
        // Accepts subclasses too, so a component may be replaced by a class derived from the
        // listed one.
        EXPECT_TRUE(widget->inherits(c.kind)) << widget->metaObject()->className();
        EXPECT_EQ(ShownText(widget), c.text);
        EXPECT_TRUE(widget->isVisible());
    }
    EXPECT_TRUE(Find<QToolButton>("SpeedButton1")->icon().isNull());
    EXPECT_TRUE(Find<QToolButton>("SpeedButton2")->autoRaise());
    EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentText(), "SQL Server");
    EXPECT_EQ(Find<QLineEdit>("Edit5")->echoMode(), QLineEdit::Password);
    EXPECT_NE(form_->findChild<QObject*>("DataSource1"), nullptr);
    const auto* dialog = form_->findChild<QFileDialog*>("OpenDialog1");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->nameFilters().join(u' ').contains(u"(*.ini)"));
    // No test step has connected yet, so reports have no connection to run on.
    EXPECT_TRUE(ReportConnectionString().isEmpty());
}

TEST_F(MainWindow, TheGridFillsTheRightSide) {
    const QRect grid = Find("DBGrid1")->geometry();
    for (const char* box : {"GroupBox1", "GroupBox2", "GroupBox3"})
        EXPECT_LT(Find(box)->geometry().right(), grid.left()) << box;
    EXPECT_GE(grid.width(), 400);
    EXPECT_GE(grid.height(), 440);
    // Leaves at most about 12 pixels beside the grid: in a form 695 wide its right edge lies at
    // 683 or beyond.
    EXPECT_GE(grid.right(), form_->width() - 12);
    // The grid takes what the window gains.
    form_->resize(995, 682);
    // Lets the event loop run, so that pending layout work is done before the width is read.
    QTest::qWait(1);
    // The form went from 695 to 995 wide, and all 300 pixels have to go to the grid, none to the
    // group boxes.
    EXPECT_EQ(Find("DBGrid1")->width(), grid.width() + 300);
}

TEST_F(MainWindow, TheFieldsFollowTheProvider) {
    const struct {
        const char* provider;
        const char* serverLabel;
        bool fileButton;
        bool database;
    } cases[] = {
        {"SQL Server", "Server", false, true},
        {"SQLite", "Databasfil", true, false},
        {"PostgreSQL", "Server", false, true},
        {"ODBC-datakälla", "Datakälla (DSN)", false, true},
    };
    // SQLite stands between two server providers, so the loop checks both that the file button
    // appears and the database fields are disabled, and that the next choice undoes this.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.provider);
        ChooseProvider(QString::fromUtf8(c.provider));
        EXPECT_EQ(ShownText(Find("Label1")), QString::fromUtf8(c.serverLabel));
        // The accessible name has to change with the label, or a screen reader would still
        // announce a server where a file path is wanted.
        EXPECT_EQ(Find("Edit1")->accessibleName(), QString::fromUtf8(c.serverLabel));
        EXPECT_EQ(Find("SpeedButton3")->isVisible(), c.fileButton);
        for (const char* field : {"Edit2", "Edit4", "Edit5"})
            EXPECT_EQ(Find(field)->isEnabled(), c.database) << field;
    }
}

TEST_F(MainWindow, EveryControlHasAnAccessibleNameAndTabReachesIt) {
    QList<QWidget*> controls;
    for (QWidget* widget : form_->findChildren<QWidget*>()) {
        // Leaves out unnamed widgets, Qt's internal parts with their qt_ names, and children that
        // are windows of their own, such as dialogs, which Tab in this form does not visit.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_") ||
            widget->window() != form_.get())
            continue;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        if (widget->focusPolicy() & Qt::TabFocus)
            controls << widget;
    }
    EXPECT_GE(controls.size(), 14);

    // The SQLite provider shows the file button, so that Tab meets every control.
    ChooseProvider(QStringLiteral("SQLite"));
    // Switching back enables Edit2, Edit4 and Edit5 again, since Tab passes over disabled widgets.
    // It also hides the file button, which is why the next line shows it by hand.
    ChooseProvider(QStringLiteral("SQL Server"));
    Find("SpeedButton3")->show();
    Find("ComboBox1")->setFocus();
    QSet<QWidget*> reached;
    // The bound ends the walk when the focus is caught in a smaller circle: with 14 controls it
    // stops after 28 presses, and the loop below names the controls not met.
    for (int i = 0; i < 2 * controls.size() && reached.size() < controls.size(); ++i) {
        reached << QApplication::focusWidget();
        // The key goes to whichever widget has the focus now. A text field that took Tab as a
        // character would keep the focus and leave the controls after it unreached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* control : controls)
        EXPECT_TRUE(reached.contains(control)) << control->objectName().toStdString();
}

TEST_F(MainWindow, ButtonsAndFieldsHaveMnemonics) {
    for (const char* name : {"Button1", "Button2", "SpeedButton2"})
        EXPECT_TRUE(Find<QAbstractButton>(name)->text().contains(u'&')) << name;
    // A label takes no focus itself; its mnemonic moves the focus to its buddy, so without one the
    // key would lead nowhere.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
        EXPECT_NE(Find<QLabel>(name)->buddy(), nullptr) << name;
    // Alt+F moves to the query.
    QTest::keyClick(form_.get(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Find("Memo1"));
}

// Under Xvfb (the MainWindowOnXvfb test) this is the window on a real X server.
TEST_F(MainWindow, ScreenshotWithAQueryResult) {
    ConnectSqlite(database_);
    Run(QStringLiteral("Select * from Customer"));
    // Guards the picture: without the three customers it would show an empty grid and still be
    // saved.
    ASSERT_EQ(Grid().rowCount(), 3);
    QTest::qWait(50);
    QImage shot = form_->screen()->grabWindow(form_->winId()).toImage();
    // Some platforms cannot grab a window from the screen and give a null image; the form then
    // draws itself into one.
    if (shot.isNull())
        shot = form_->grab().toImage();
    const QString folder = BuildDir() + QStringLiteral("/tests/artifacts");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The platform name keeps runs on different platforms from overwriting each other's picture.
    const QString file =
        folder + QStringLiteral("/main-window-%1.png").arg(QGuiApplication::platformName());
    ASSERT_TRUE(shot.save(file)) << file.toStdString();
    // The image counts device pixels, the form logical ones: 695 by 482 at a ratio of 2 gives 1390
    // by 964.
    EXPECT_EQ(shot.size(), form_->size() * form_->devicePixelRatio());
}

} // namespace
} // namespace zr::test
