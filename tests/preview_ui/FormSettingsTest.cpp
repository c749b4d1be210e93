/*
 * Saves a window's control values, fonts, position and state through TFormSettings, loads them
 * back and checks both directions. The fixture hands the settings a store that notes its writes in
 * writes_, so a test can compare what was written and in which order, while Stored() shows what
 * reached the ini file. Tests of loading first change the window or the stored texts, then call
 * LoadSettings and look at the controls. SavePosition, SaveValues and LoadValues decide which
 * parts take part, and each test sets those it needs before the call.
 */
#include "UiTestSupport.h"

#include "preview/ui/FormSettings.h"
#include "preview/ui/TFontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace zr::test {
namespace {

// A window with one control of each kind (the edit inside a group box), an unnamed edit
// and a font dialog, and its store, watched.
class FormSettingsTest : public PrivateSettingsTest {
protected:
    FormSettingsTest() {
        // The object name becomes the last part of the registry key, as in
        // Software\zreport\TestForm.
        window_.setObjectName("TestForm");
        auto* group = new QGroupBox(&window_);
        group->setObjectName("Group1");
        Add<QLineEdit>("Edit1", group)->setText("Hej");
        Add<QPlainTextEdit>("Memo1")->setPlainText("rad 1\nrad 2");
        Add<QCheckBox>("CheckBox1")->setChecked(true);
        // Qt does not let a checked auto-exclusive button be unchecked by setChecked(false). The
        // load test goes from checked to a stored 0 and needs this off.
        Add<QRadioButton>("Radio1")->setAutoExclusive(false);
        auto* list = Add<QListWidget>("List1");
        list->addItems({"a", "b", "c"});
        list->setCurrentRow(2);
        auto* combo = Add<QComboBox>("Combo1");
        combo->addItems({"x", "y"});
        // Adding items to an empty combo box selects the first one. Setting -1 makes "nothing
        // selected" a value that has to survive saving and loading.
        combo->setCurrentIndex(-1);
        (new QLineEdit(&window_))->setText("unnamed");
        auto* fontDialog = new TFontDialog(&window_);
        fontDialog->setObjectName("FontDialog1");
        fontDialog->Font.Name = "Arial";
        fontDialog->Font.Size = 12;
        // A negative number, so the stored text must keep its sign and be read back as a signed
        // integer.
        fontDialog->Font.Color = -2147483640;
        fontDialog->Font.Style.Italic = true;
        // The window is not shown and so has no frame; frameGeometry equals these bounds, which
        // the position test relies on.
        window_.setGeometry(100, 50, 300, 200);

        // Replaces the way the store is opened. The lambda runs at each opening, later than this
        // constructor, and each store it makes appends to the same writes_.
        settings_.OpenRegistry = [this](const QString& keyPath) {
            return std::make_unique<WatchedRegIniFile>(keyPath, writes_);
        };
    }

    // The parent owns the control and deletes it. The name is both what Find looks for and the
    // name of the stored value.
    template <class Control> Control* Add(const char* name, QWidget* parent = nullptr) {
        auto* control = new Control(parent ? parent : &window_);
        control->setObjectName(name);
        return control;
    }

    // Declared before settings_, which holds its address: members are destroyed in reverse order,
    // so the settings go first.
    QWidget window_;
    TFormSettings settings_{&window_};
    QStringList writes_;
};

// Six controls and seven font values, 13 texts in the order of writing. Checks are stored as 1 or
// 0, list and combo box as the index of the current row.
const QStringList kAllValues = {"Values/Edit1=Hej",
                                "Values/Memo1=rad 1\nrad 2",
                                "Values/CheckBox1=1",
                                "Values/Radio1=0",
                                "Values/List1=2",
                                "Values/Combo1=-1",
                                "Values/FontDialog1_Name=Arial",
                                "Values/FontDialog1_Size=12",
                                "Values/FontDialog1_Color=-2147483640",
                                "Values/FontDialog1_Bold=0",
                                "Values/FontDialog1_Italic=1",
                                "Values/FontDialog1_Underline=0",
                                "Values/FontDialog1_StrikeOut=0"};

TEST_F(FormSettingsTest, KeyNameIsMadeOfTheTitleAndTheOwnersName) {
    EXPECT_EQ(settings_.KeyName(), "Software\\zreport\\TestForm");
    // A name that is set replaces the whole path, not just its last part. With no owner there is
    // no name to build from, and the key is empty.
    settings_.SetKeyName("Software\\Other\\Key");
    EXPECT_EQ(settings_.KeyName(), "Software\\Other\\Key");
    TFormSettings ownerless(nullptr);
    EXPECT_EQ(ownerless.KeyName(), "");
}

// Controls in the order they were created, each named by its object name, then the seven
// values of each font dialog; unnamed controls are left out.
TEST_F(FormSettingsTest, SavingWritesTheControlValuesThenTheFonts) {
    // Position is saved by default; switched off here, it leaves writes_ with the values alone.
    settings_.SavePosition = false;
    settings_.SaveValues = true;
    settings_.SaveSettings();
    EXPECT_EQ(writes_, kAllValues);
    const auto stored = Stored();
    EXPECT_EQ(stored->value("Software/zreport/TestForm/Values/Memo1"), QVariant("rad 1\nrad 2"));
    EXPECT_EQ(stored->value("Software/zreport/TestForm/Values/Combo1"), QVariant("-1"));
    EXPECT_FALSE(stored->contains("Software/zreport/TestForm/Position/Left"));
}

TEST_F(FormSettingsTest, LoadingAppliesTheStoredValues) {
    settings_.SavePosition = false;
    settings_.SaveValues = true;
    settings_.SaveSettings();
    // Each control is moved away from its saved value, so the matches further down can only come
    // from loading.
    Find<QLineEdit>(window_, "Edit1").setText("ändrad");
    Find<QPlainTextEdit>(window_, "Memo1").setPlainText("");
    Find<QCheckBox>(window_, "CheckBox1").setChecked(false);
    Find<QRadioButton>(window_, "Radio1").setChecked(true);
    Find<QListWidget>(window_, "List1").setCurrentRow(0);
    Find<QComboBox>(window_, "Combo1").setCurrentIndex(1);
    // A reference into the dialog: it is reset here and shows the loaded font below without being
    // looked up again.
    TFont& font = Find<TFontDialog>(window_, "FontDialog1").Font;
    font = TFont();

    settings_.LoadValues = true;
    settings_.LoadSettings();
    EXPECT_EQ(Find<QLineEdit>(window_, "Edit1").text(), "Hej");
    EXPECT_EQ(Find<QPlainTextEdit>(window_, "Memo1").toPlainText(), "rad 1\nrad 2");
    EXPECT_TRUE(Find<QCheckBox>(window_, "CheckBox1").isChecked());
    EXPECT_FALSE(Find<QRadioButton>(window_, "Radio1").isChecked());
    EXPECT_EQ(Find<QListWidget>(window_, "List1").currentRow(), 2);
    EXPECT_EQ(Find<QComboBox>(window_, "Combo1").currentIndex(), -1);
    EXPECT_EQ(font.Name, "Arial");
    EXPECT_EQ(font.Size, 12);
    EXPECT_EQ(font.Color, -2147483640);
    EXPECT_EQ(font.Style, (TFontStyles{.Italic = true}));
}

TEST_F(FormSettingsTest, SaveValueOptionsChoosesTheKindsStoredAndApplied) {
    settings_.SavePosition = false;
    settings_.SaveValues = true;
    // The same set filters both directions: only the edit and the combo box are written here, and
    // only these kinds are applied below.
    settings_.SaveValueOptions = {TSaveValOpt::svEdit, TSaveValOpt::svComboBox};
    settings_.SaveSettings();
    EXPECT_EQ(writes_, (QStringList{"Values/Edit1=Hej", "Values/Combo1=-1"}));

    auto stored = Stored();
    // Puts a 0 in the store for a check box that is checked and whose kind is not chosen. It has
    // to stay checked, while the edit takes its new text.
    stored->setValue("Software/zreport/TestForm/Values/CheckBox1", "0");
    stored->setValue("Software/zreport/TestForm/Values/Edit1", "lagrad");
    // Writes the change to the file, so that the store LoadSettings opens can see it.
    stored->sync();
    settings_.LoadValues = true;
    settings_.LoadSettings();
    EXPECT_EQ(Find<QLineEdit>(window_, "Edit1").text(), "lagrad");
    EXPECT_TRUE(Find<QCheckBox>(window_, "CheckBox1").isChecked());
}

// Only what lies below RootControl is visited; a root that goes away is forgotten.
TEST_F(FormSettingsTest, RootControlLimitsTheVisitUntilItIsDestroyed) {
    settings_.SavePosition = false;
    settings_.SaveValues = true;
    auto* group = &Find<QGroupBox>(window_, "Group1");
    settings_.SetRootControl(group);
    settings_.SaveSettings();
    EXPECT_EQ(writes_, QStringList{"Values/Edit1=Hej"});

    // Deletes Edit1 too, as a child of the group. With the root gone the visit covers the whole
    // window again: 13 - 1 = 12 writes.
    delete group;
    EXPECT_EQ(settings_.RootControl(), nullptr);
    writes_.clear();
    settings_.SaveSettings();
    EXPECT_EQ(writes_.size(), kAllValues.size() - 1); // the edit went with its group
}

TEST_F(FormSettingsTest, PositionAndStateOfANormalWindow) {
    settings_.SaveSettings();
    EXPECT_EQ(writes_, (QStringList{"Position/Left=100", "Position/Top=50", "Position/Width=300",
                                    "Position/Height=200", "Position/WindowState=NORMAL"}));
    // Moves the window away from the saved bounds, so that loading has something to restore.
    window_.setGeometry(10, 20, 30, 40);
    settings_.LoadSettings();
    EXPECT_EQ(window_.frameGeometry(), QRect(100, 50, 300, 200));
    EXPECT_EQ(window_.windowState(), Qt::WindowNoState);
}

// The bounds of the last save in the normal state stay.
TEST_F(FormSettingsTest, AMaximizedWindowStoresOnlyItsState) {
    settings_.SaveSettings();
    // These bounds must not reach the store: a maximized window writes its state only, and Left
    // keeps the 100 of the first save.
    window_.setGeometry(0, 0, 640, 480);
    window_.setWindowState(Qt::WindowMaximized);
    writes_.clear();
    settings_.SaveSettings();
    EXPECT_EQ(writes_, QStringList{"Position/WindowState=MAXIMIZED"});
    EXPECT_EQ(Stored()->value("Software/zreport/TestForm/Position/Left"), QVariant("100"));
}

TEST_F(FormSettingsTest, StoredStateTexts) {
    // Upper and lower case are treated alike, and a text that is none of the three states, also an
    // empty one, gives a normal window.
    const struct {
        const char* text;
        Qt::WindowState state;
    } cases[] = {{"MAXIMIZED", Qt::WindowMaximized}, {"maximized", Qt::WindowMaximized},
                 {"MaXiMiZeD", Qt::WindowMaximized}, {"MINIMIZED", Qt::WindowMinimized},
                 {"Normal", Qt::WindowNoState},      {"NORMAL", Qt::WindowNoState},
                 {"helskärm", Qt::WindowNoState},    {"", Qt::WindowNoState}};
    for (const auto& row : cases) {
        auto stored = Stored();
        stored->setValue("Software/zreport/TestForm/Position/WindowState", row.text);
        stored->sync();
        // Starts minimized, so a row that expects a normal window passes only if loading really
        // resets the state.
        window_.setWindowState(Qt::WindowMinimized);
        settings_.LoadSettings();
        EXPECT_EQ(window_.windowState(), row.state) << row.text;
    }
}

TEST_F(FormSettingsTest, AStoredLeftThatIsNoNumberLeavesLeft) {
    auto stored = Stored();
    stored->setValue("Software/zreport/TestForm/Position/Left", "vänster");
    stored->setValue("Software/zreport/TestForm/Position/Top", "70");
    stored->sync();
    settings_.LoadSettings();
    // Left keeps the fixture's 100 while Top takes the stored 70: one unreadable value does not
    // stop the others.
    EXPECT_EQ(window_.pos(), QPoint(100, 70));
}

// Loading writes nothing, also when the key is missing; a saved key holds only its subkeys.
TEST_F(FormSettingsTest, LoadingWritesNothing) {
    settings_.LoadValues = true;
    // There is no file yet, and loading must not create one.
    settings_.LoadSettings();
    EXPECT_FALSE(QFile::exists(TRegIniFile::IniFilePath()));

    settings_.SaveSettings();
    const QByteArray saved = ReadAll(TRegIniFile::IniFilePath());
    settings_.LoadSettings();
    // Compared byte for byte, so even a rewrite with the same values in another layout would be
    // noticed.
    EXPECT_EQ(ReadAll(TRegIniFile::IniFilePath()), saved);
    auto stored = Stored();
    stored->beginGroup("Software/zreport/TestForm");
    // SaveValues was not switched on, so there is no Values group, and the key holds no values
    // directly.
    EXPECT_EQ(stored->childGroups(), QStringList{"Position"});
    EXPECT_TRUE(stored->childKeys().isEmpty());
}

TEST_F(FormSettingsTest, AStoreWhoseOwnerIsNoWindowDoesNothing) {
    QGroupBox& group = Find<QGroupBox>(window_, "Group1");
    // A group box as owner. These settings do not use the watched store, so the check is that no
    // ini file came into being, even with SaveValues on.
    TFormSettings settings(&group);
    settings.SaveValues = true;
    settings.SaveSettings();
    settings.LoadSettings();
    EXPECT_FALSE(QFile::exists(TRegIniFile::IniFilePath()));
}

} // namespace
} // namespace zr::test
