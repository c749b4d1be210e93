/*
 * Drives the page setup dialog as a user would, by typing in edits and clicking buttons, and
 * checks what reaches the preview printer's options, the settings store and the message boxes. The
 * fixture binds one dialog to one printer's live options, so a test sets options, calls show() to
 * have them read into the controls, acts, and then reads the same options back. OK and the font
 * buttons change the options, while "Ange som standard" writes the controls to the store and
 * leaves the options alone. LoadDefaults and the loaded hook bring stored values back the other
 * way. Handlers for modal boxes must be registered before the click that opens them, because the
 * click does not return until the box is closed.
 */
#include "UiTestSupport.h"

#include "platform/FileKind.h"
#include "platform/FormatSettings.h"
#include "platform/graphics/FileTarget.h"
#include "platform/graphics/TPrinter.h"
#include "preview/PrevPrinter.h"
#include "preview/ui/FormSettings.h"
#include "preview/ui/PageSetupDlg.h"
#include "tests/support/SmallDisk.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zr::test {
namespace {

// The dialog on a preview printer with the options as constructed, in a Swedish locale,
// its writes watched.
class PageSetupTest : public PrivateSettingsTest {
protected:
    void SetUp() override {
        PrivateSettingsTest::SetUp();
        // The format settings are shared by the whole process, so the old ones are kept before the
        // Swedish ones replace them; TearDown puts them back for later tests.
        previous_ = CurrentFormatSettings();
        SetCurrentFormatSettings(FormatSettings::FromLocale("sv_SE"));
        // A pointer to the printer's own options, not a copy: what the dialog stores can be read
        // from printer_ at once.
        dialog_.Options = &printer_.TextOptions();
        dialog_.PreviewPrinter = &printer_;
        // Replaces the way the dialog opens its store, so that each write is also noted in
        // writes_. It has to be in place before a test saves or loads defaults.
        dialog_.Settings->OpenRegistry = [this](const QString& keyPath) {
            return std::make_unique<WatchedRegIniFile>(keyPath, writes_);
        };
    }
    void TearDown() override {
        SetCurrentFormatSettings(previous_);
        PrivateSettingsTest::TearDown();
    }

    // "1.00" with the locale's decimal separator, "1,000" with its thousands separator.
    static QString Local(const char* number) {
        QString text = QString::fromLatin1(number);
        // One pass, with each character replaced at most once. For "1,000.00" the comma becomes
        // the thousands separator and the point becomes the Swedish decimal comma; two
        // replacements in a row could take the new comma for a thousands separator.
        for (QChar& c : text)
            c = c == u'.'   ? CurrentFormatSettings().DecimalSeparator
                : c == u',' ? CurrentFormatSettings().ThousandSeparator
                            : c;
        return text;
    }
    QLineEdit& Edit(const char* name) { return Find<QLineEdit>(dialog_, name); }
    QRadioButton& Radio(const char* name) { return Find<QRadioButton>(dialog_, name); }
    QComboBox& Combo(const char* name) { return Find<QComboBox>(dialog_, name); }
    // "Ange som standard", its question answered with the given button.
    void SetAsDefault(QMessageBox::StandardButton answer) {
        // Registered before the click below, which blocks in the box until this handler has
        // pressed a button. The text is taken first, while the box is still open.
        OnNextModal<QMessageBox>([this, answer](QMessageBox& box) {
            question_ = box.text();
            box.button(answer)->click();
        });
        Find<QPushButton>(dialog_, "SetDefaultBut").click();
    }
    // "Ange som standard" answered Yes; the text of the message box that follows, closed.
    QString SetAsDefaultFails() {
        QString failure;
        OnNextModal<QMessageBox>([this, &failure](QMessageBox& box) {
            question_ = box.text();
            box.button(QMessageBox::Yes)->click();
            // The handler for the second box is registered from inside the first, so it is the
            // warning that it meets, not the question. If no warning appears, failure stays empty
            // and the caller's comparison fails.
            OnNextModal<QMessageBox>([&failure](QMessageBox& warning) {
                failure = warning.text();
                warning.accept();
            });
        });
        Find<QPushButton>(dialog_, "SetDefaultBut").click();
        return failure;
    }

    FormatSettings previous_;
    // Declared before dialog_, which holds pointers to it. Members are destroyed in reverse order,
    // so the dialog goes first.
    TPreviewPrinter printer_;
    TPageSetupForm dialog_;
    // One entry per write, as "Values/name=value", in the order the dialog made them.
    QStringList writes_;
    // Text of the latest "Ange som standard" question, set by both helpers.
    QString question_;
};

TEST_F(PageSetupTest, WindowGroupsAndButtons) {
    EXPECT_EQ(dialog_.objectName(), "PageSetupForm");
    EXPECT_EQ(dialog_.windowTitle(), "Sidinställningar");
    // Equal minimum and maximum sizes mean that the window cannot be resized, which is why the
    // fixed positions below can be checked to the pixel.
    EXPECT_EQ(dialog_.minimumSize(), QSize(456, 471));
    EXPECT_EQ(dialog_.maximumSize(), QSize(456, 471));
    // The groups stand in two columns, 7 pixels apart. On the left, 0 + 121 + 7 = 128 is the top
    // of the header group and 128 + 137 + 7 = 272 that of the footer group; the right column
    // starts at 289 + 7 = 296. Changing one height means moving the groups below it.
    const struct {
        const char* name;
        const char* caption;
        QRect place;
    } groups[] = {{"PageMarginGroup", " Marginaler: ", {0, 0, 289, 121}},
                  {"HeaderGroup", " Sidhuvud: ", {0, 128, 289, 137}},
                  {"FooterGroup", " Sidfot: ", {0, 272, 289, 137}},
                  {"PageNumGroup", " Numrering: ", {296, 0, 153, 185}},
                  {"PageOrientGroup", " Orientering:  ", {296, 192, 153, 145}}};
    for (const auto& group : groups) {
        EXPECT_EQ(Find<QGroupBox>(dialog_, group.name).title(), group.caption);
        EXPECT_EQ(Find<QGroupBox>(dialog_, group.name).geometry(), group.place) << group.name;
    }
    const struct {
        const char* name;
        const char* caption;
        QPoint place;
    } buttons[] = {{"SetDefaultBut", "Ange som standard", {316, 348}},
                   {"PrinterSetupBut", "Skrivarinställningar...", {12, 431}},
                   {"OKBut", "OK", {270, 431}},
                   {"CancelBut", "Avbryt", {353, 431}},
                   {"HdrFontBut", "Font...", {}},
                   {"FtrFontBut", "Font...", {}},
                   {"PageNumFontBut", "Font...", {}}};
    for (const auto& button : buttons) {
        const QPushButton& widget = Find<QPushButton>(dialog_, button.name);
        EXPECT_EQ(widget.text(), button.caption);
        // A default QPoint is (0, 0), which isNull() reports as null, so the three font buttons
        // have their text checked but not their position.
        if (!button.place.isNull()) {
            EXPECT_EQ(widget.pos(), button.place) << button.name;
        }
    }
    EXPECT_EQ(Find<QPushButton>(dialog_, "SetDefaultBut").size(), QSize(120, 25));
    // The printer setup button is as wide as its text needs, and no narrower than that.
    const QPushButton& printerSetup = Find<QPushButton>(dialog_, "PrinterSetupBut");
    EXPECT_EQ(printerSetup.height(), 25);
    EXPECT_GE(printerSetup.width(), 120);
    EXPECT_GE(printerSetup.width(), printerSetup.sizeHint().width());
    // The button starts at x = 12 and OK at x = 270. QRect::right() is x + width - 1, so the text
    // may widen the button to 258 pixels before this fails.
    EXPECT_LT(printerSetup.geometry().right(), Find<QPushButton>(dialog_, "OKBut").x());
    EXPECT_TRUE(Find<QPushButton>(dialog_, "OKBut").isDefault());
    EXPECT_TRUE(Radio("InchBut").isChecked());
    EXPECT_TRUE(Radio("PortBut").isChecked());
    // The two orientation pictures lie on the same spot, so showing one must go with hiding the
    // other.
    EXPECT_EQ(Find<QLabel>(dialog_, "PortShape").geometry(),
              Find<QLabel>(dialog_, "LandShape").geometry());
    EXPECT_EQ(Find<QLabel>(dialog_, "PortShape").size(), QSize(31, 31));
}

TEST_F(PageSetupTest, ListsInTheOrderOfTheirOptions) {
    // The index is what the dialog converts to an option and what it stores, so the order matters
    // as much as the texts: 0 stands for taLeftJustify and 2 for taCenter. Reordering the list
    // would change the meaning of defaults already saved.
    const QStringList align = {"Vänster", "Höger", "Centrerat"};
    for (const char* name : {"cbHeaderAlign", "cbFooterAlign", "cbPageNumAlign"}) {
        QStringList items;
        for (int i = 0; i < Combo(name).count(); ++i)
            items << Combo(name).itemText(i);
        EXPECT_EQ(items, align) << name;
        EXPECT_FALSE(Combo(name).isEditable());
    }
    // Here too the index is the option: 0 is pnNone and 1 is pnTop.
    EXPECT_EQ(Combo("cbPageLocation").count(), 3);
    EXPECT_EQ(Combo("cbPageLocation").itemText(0), "ingen");
    EXPECT_EQ(Combo("cbPageLocation").itemText(1), "Överkant");
    EXPECT_EQ(Combo("cbPageLocation").itemText(2), "Underkant");
}

// Tab walks every control once, in the order of the groups; every control has a name for
// assistive tools.
TEST_F(PageSetupTest, TabOrderAndAccessibleNames) {
    const QStringList expected = {
        "InchBut",       "CentBut",         "TopEdit",        "LeftEdit",       "RightEdit",
        "BotEdit",       "cbPageLocation",  "cbPageNumAlign", "PageNumFontBut", "PageNumEdit",
        "HeaderEdit",    "HdrMarginEdit",   "cbHeaderAlign",  "HdrFontBut",     "FooterEdit",
        "FtrMarginEdit", "cbFooterAlign",   "FtrFontBut",     "PortBut",        "LandBut",
        "SetDefaultBut", "PrinterSetupBut", "OKBut",          "CancelBut"};
    QStringList chain;
    QWidget* widget = &Radio("InchBut");
    // The focus chain is a ring that also holds labels, groups and other widgets Tab does not stop
    // at, so the walk goes on until it is back at the start. The size limit ends it at 25 names,
    // one more than the 24 expected, which is enough for the comparison to fail if the ring does
    // not lead back.
    do {
        // Focus policies are combinations of bits; testing the Tab bit also accepts the wider
        // policies that include it.
        if (widget->focusPolicy() & Qt::TabFocus) {
            chain << widget->objectName();
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        }
        widget = widget->nextInFocusChain();
    } while (widget != &Radio("InchBut") && chain.size() <= expected.size());
    EXPECT_EQ(chain, expected);
}

TEST_F(PageSetupTest, OpensWithTheOptionsInCentimetres) {
    // Converts the four page margins from 1 inch to 2.54 but leaves the header and footer margins
    // at the numbers 0.5 and 0.75, as the edits below show. The unit buttons in the dialog differ:
    // they convert all six.
    printer_.SetUnits(TUnits::unCentimeters);
    printer_.Orientation = TPrinterOrientation::poLandscape;
    printer_.TextOptions().Header = "Rubrik";
    printer_.TextOptions().PrintPageNumber = TPrintPageNumber::pnTop;
    printer_.TextOptions().PageNumAlign = TAlignment::taLeftJustify;
    // The options are read into the controls when the dialog is shown, so they have to be set
    // before this.
    dialog_.show();
    EXPECT_TRUE(Radio("CentBut").isChecked());
    EXPECT_FALSE(Radio("InchBut").isChecked());
    for (const char* name : {"LeftEdit", "RightEdit", "TopEdit", "BotEdit"})
        EXPECT_EQ(Edit(name).text(), Local("2.54")) << name;
    EXPECT_EQ(Edit("HdrMarginEdit").text(), Local("0.50"));
    EXPECT_EQ(Edit("FtrMarginEdit").text(), Local("0.75"));
    EXPECT_TRUE(Radio("LandBut").isChecked());
    EXPECT_TRUE(Find<QLabel>(dialog_, "LandShape").isVisible());
    EXPECT_FALSE(Find<QLabel>(dialog_, "PortShape").isVisible());
    EXPECT_EQ(Edit("HeaderEdit").text(), "Rubrik");
    EXPECT_EQ(Edit("PageNumEdit").text(), "Page %d");
    EXPECT_EQ(Combo("cbPageLocation").currentIndex(), 1);
    EXPECT_EQ(Combo("cbPageNumAlign").currentIndex(), 0);
    EXPECT_EQ(Combo("cbHeaderAlign").currentIndex(), 2);
    // The focus starts at the first control in the Tab order, even though the other button of the
    // pair is the checked one.
    EXPECT_EQ(dialog_.focusWidget(), &Radio("InchBut"));
}

TEST_F(PageSetupTest, TheUnitSwitchConvertsTheSixMarginEdits) {
    // Large enough to be shown with a thousands separator, which the conversion back to a number
    // does not accept.
    printer_.TextOptions().MarginBottom = 1000;
    dialog_.show();
    EXPECT_EQ(Edit("LeftEdit").text(), Local("1.00"));
    EXPECT_EQ(Edit("BotEdit").text(), Local("1,000.00"));
    Edit("TopEdit").setText("abc");

    // The switch works on the text in the edits. Text that is not a number, such as "abc", counts
    // as 0, and results are rounded to two decimals: 0.5 × 2.54 = 1.27, and 0.75 × 2.54 = 1.905 is
    // shown as 1.91.
    Radio("CentBut").click();
    EXPECT_EQ(Edit("LeftEdit").text(), Local("2.54"));
    EXPECT_EQ(Edit("RightEdit").text(), Local("2.54"));
    EXPECT_EQ(Edit("TopEdit").text(), Local("0.00"));
    EXPECT_EQ(Edit("BotEdit").text(), Local("0.00")); // the thousands separator does not convert
    EXPECT_EQ(Edit("HdrMarginEdit").text(), Local("1.27"));
    EXPECT_EQ(Edit("FtrMarginEdit").text(), Local("1.91"));

    Radio("CentBut").click(); // already checked: nothing changes
    EXPECT_EQ(Edit("LeftEdit").text(), Local("2.54"));
    // Converting back starts from the rounded text, and here that gives the first values again:
    // 2.54 / 2.54 = 1.00 and 1.27 / 2.54 = 0.50.
    Radio("InchBut").click();
    EXPECT_EQ(Edit("LeftEdit").text(), Local("1.00"));
    EXPECT_EQ(Edit("HdrMarginEdit").text(), Local("0.50"));
    EXPECT_EQ(printer_.TextOptions().MarginLeft, 1.0); // nothing stored before OK
}

TEST_F(PageSetupTest, OkStoresTheEntries) {
    dialog_.show();
    // Done before the left margin is typed, since a later switch would convert the 3.5 as well.
    Radio("CentBut").click();
    Edit("LeftEdit").setText(Local("3.5"));
    Radio("LandBut").click();
    Edit("HeaderEdit").setText("Rubrik");
    Edit("FooterEdit").setText("Fot");
    Edit("PageNumEdit").setText("Sida %d av");
    Combo("cbPageLocation").setCurrentIndex(0);
    Combo("cbFooterAlign").setCurrentIndex(0);
    Combo("cbHeaderAlign").setCurrentIndex(-1); // no selection: the option stays
    Find<QPushButton>(dialog_, "OKBut").click();

    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    const TTextOptions& options = printer_.TextOptions();
    EXPECT_EQ(printer_.Units(), TUnits::unCentimeters);
    EXPECT_EQ(options.MarginLeft, 3.5);
    EXPECT_EQ(options.MarginTop, 2.54);
    // Margins are stored in the unit chosen in the dialog: the untouched 0.5 inch arrives as 1.27
    // centimetres.
    EXPECT_EQ(options.HeaderMargin, 1.27);
    EXPECT_EQ(printer_.Orientation, TPrinterOrientation::poLandscape);
    EXPECT_EQ(options.Header, "Rubrik");
    EXPECT_EQ(options.Footer, "Fot");
    EXPECT_EQ(options.PageNumText, "Sida %d av");
    EXPECT_EQ(options.PrintPageNumber, TPrintPageNumber::pnNone);
    EXPECT_EQ(options.FooterAlign, TAlignment::taLeftJustify);
    EXPECT_EQ(options.HeaderAlign, TAlignment::taCenter);
    // The fonts in use stay.
    EXPECT_EQ(options.HeaderFont, TTextOptions().HeaderFont);
    EXPECT_EQ(options.PageNumFont, TTextOptions().PageNumFont);
}

// The dialog stays open, names the field and stores nothing.
TEST_F(PageSetupTest, OkWithAMarginThatDoesNotConvert) {
    dialog_.show();
    // A valid change in a field other than the faulty one. If OK stored fields as it checked them,
    // this 3.00 could end up in the options; MarginLeft still being 1.0 at the end shows that
    // nothing is stored until all margins convert.
    Edit("LeftEdit").setText(Local("3.00"));
    // A unit switch takes text like this as 0, but OK refuses it and quotes it as typed.
    Edit("HdrMarginEdit").setText(Local("1.5x"));
    QString message;
    OnNextModal<QMessageBox>([&](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    Find<QPushButton>(dialog_, "OKBut").click();
    EXPECT_EQ(message, "Sidhuvud, marginal: '" + Local("1.5x") + "' är inget giltigt tal.");
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_NE(dialog_.result(), QDialog::Accepted);
    EXPECT_EQ(dialog_.focusWidget(), &Edit("HdrMarginEdit"));
    EXPECT_EQ(printer_.TextOptions().MarginLeft, 1.0);
}

// The entries as they stand on screen, the controls in the order of the dialog and then the
// seven values of each font dialog; the options do not change.
TEST_F(PageSetupTest, SetAsDefaultStoresTheEntries) {
    dialog_.show();
    // The comma is deliberate: an INI file uses commas to separate list items, so the text must be
    // read back below as one string and not as a list of two.
    Edit("HeaderEdit").setText("Rubrik, sida");
    Edit("PageNumEdit").setText("Sida %d");
    SetAsDefault(QMessageBox::Yes);
    EXPECT_EQ(question_, "Är du säker på att du vill spara dessa inställningar som standard?");
    const QString one = Local("1.00");
    // Radio buttons are written as 1 or 0, lists as their index, and margins as the text on
    // screen, with the locale's decimal separator. An empty edit is written too, so that a saved
    // empty footer is a value of its own.
    QStringList expected = {"Values/InchBut=1",
                            "Values/CentBut=0",
                            "Values/LeftEdit=" + one,
                            "Values/RightEdit=" + one,
                            "Values/TopEdit=" + one,
                            "Values/BotEdit=" + one,
                            "Values/PortBut=1",
                            "Values/LandBut=0",
                            "Values/HeaderEdit=Rubrik, sida",
                            "Values/HdrMarginEdit=" + Local("0.50"),
                            "Values/cbHeaderAlign=2",
                            "Values/FooterEdit=",
                            "Values/FtrMarginEdit=" + Local("0.75"),
                            "Values/cbFooterAlign=2",
                            "Values/cbPageLocation=2",
                            "Values/cbPageNumAlign=1",
                            "Values/PageNumEdit=Sida %d"};
    // The seven values follow the order of the suffixes below: name, size, colour, bold, italic,
    // underline, strikeout. "Times New Roman|18|0|1|0|0|0" is thus 18 point, colour 0 and bold.
    const struct {
        const char* dialog;
        const char* values;
    } fonts[] = {{"FooterFontDialog", "Times New Roman|10|0|0|1|0|0"},
                 {"HeaderFontDialog", "Times New Roman|18|0|1|0|0|0"},
                 {"PageNumFontDialog", "Times New Roman|10|0|0|1|0|0"}};
    for (const auto& font : fonts) {
        const QStringList values = QString::fromLatin1(font.values).split(u'|');
        const char* suffixes[] = {"_Name",   "_Size",      "_Color",    "_Bold",
                                  "_Italic", "_Underline", "_StrikeOut"};
        for (int i = 0; i < 7; ++i)
            expected << QStringLiteral("Values/%1%2=%3").arg(font.dialog, suffixes[i], values[i]);
    }
    // Compares whole lists, so a missing, repeated or reordered write fails as well as a wrong
    // value.
    EXPECT_EQ(writes_, expected);

    const auto stored = Stored();
    stored->beginGroup("Software/zreport/PageSetupForm");
    EXPECT_EQ(stored->childGroups(), QStringList{"Values"}); // no "Position"
    EXPECT_EQ(stored->value("Values/HeaderEdit"), QVariant("Rubrik, sida"));
    EXPECT_EQ(stored->value("Values/PageNumEdit"), QVariant("Sida %d"));
    EXPECT_EQ(stored->value("Values/LeftEdit"), QVariant(one));
    EXPECT_EQ(stored->value("Values/HeaderFontDialog_Bold"), QVariant("1"));
    // Saving defaults leaves the printer as it was; the header typed above is in the store but not
    // in the options.
    EXPECT_TRUE(printer_.TextOptions().Header.isEmpty());
}

// A store that cannot be written is named with the reason in a message box; the dialog stays
// open and the file, or what stands in its place, stays as it was.
TEST_F(PageSetupTest, SetAsDefaultThatCannotBeSavedSaysWhy) {
    const QString path = TRegIniFile::IniFilePath();
    const QString folder = ConfigFolder() + "/zreport";
    const QString cannotSave = "Kan inte spara standardinställningarna i \"" + path + "\": ";
    // The length is given because the bytes include NULs; without it the array would end at the
    // first one, after 8 bytes.
    const QByteArray garbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Each row puts an obstacle in place of the store and gives the full message expected for it.
    // Unreadable content has a sentence of its own, while the other two share the opening in
    // cannotSave.
    const struct {
        const char* name;
        std::function<void()> make;
        QString message;
    } cases[] = {
        {"a file where the folder should be", [&] { WriteFile(folder, "x"); },
         cannotSave + "\"" + folder + "\" är ingen mapp"},
        {"a file that cannot be parsed", [&] { WriteStore(garbage); },
         "Standardinställningarna i \"" + path + "\" kan inte läsas"},
        {"a FIFO",
         [&] {
             QDir().mkpath(folder);
             // ASSERT_EQ returns from the enclosing function, here the lambda, so a failure is
             // recorded but the loop goes on with the row. It also requires the lambda to return
             // void.
             ASSERT_EQ(mkfifo(path.toLocal8Bit(), 0600), 0);
         },
         cannotSave + "det är en FIFO (namngiven pipe), inte en fil"},
    };
    // Shown once for all rows: a failed save must leave the dialog usable for the next attempt.
    dialog_.show();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Clears the previous row. The file standing in the folder's place must go before a store
        // can be written there, and the unreadable store before mkfifo, which fails if the name
        // exists. When folder is a real directory, QFile::remove fails and leaves it, which does
        // no harm here.
        QFile::remove(path);
        QFile::remove(folder);
        row.make();
        const TFileKind kind = FileKindOf(path);
        const TFileKind folderKind = FileKindOf(folder);
        // Opening a FIFO to read would block until something writes to it, so the store path is
        // read only if it is a regular file. In the first row it is the file in the folder's place
        // that gets compared.
        const QByteArray bytes = ReadAll(kind == TFileKind::Regular ? path : folder);
        EXPECT_EQ(SetAsDefaultFails(), row.message);
        EXPECT_TRUE(dialog_.isVisible());
        EXPECT_EQ(FileKindOf(path), kind);
        EXPECT_EQ(FileKindOf(folder), folderKind);
        EXPECT_EQ(ReadAll(kind == TFileKind::Regular ? path : folder), bytes);
    }
}

// The old defaults stay when their file cannot be written: mode 0444 for a user other than
// root, a read-only disk for root (who writes a file of any mode).
TEST_F(PageSetupTest, SetAsDefaultOnAReadOnlyFileKeepsTheOldDefaults) {
    std::optional<SmallDisk> disk;
    if (geteuid() == 0) {
        disk.emplace();
        if (!disk->Mounted())
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        // Moves the settings onto the small disk. This has to come before IniFilePath() is asked
        // for the path; the name "x" serves only to find the disk's directory.
        qputenv("XDG_CONFIG_HOME", QFileInfo(disk->FilePath("x")).path().toLocal8Bit());
    }
    const QString path = TRegIniFile::IniFilePath();
    dialog_.show();
    // The first save, while writing still works, creates the defaults that must survive. The check
    // that they are not empty keeps the final comparison from passing on two empty reads.
    SetAsDefault(QMessageBox::Yes);
    const QByteArray old = ReadAll(path);
    ASSERT_FALSE(old.isEmpty());
    if (disk)
        ASSERT_TRUE(disk->MakeReadOnly());
    else
        ASSERT_EQ(chmod(path.toLocal8Bit(), 0444), 0);
    // Makes the second save differ from the first, so a write that got through would show in the
    // bytes.
    Edit("HeaderEdit").setText("Ny rubrik");
    EXPECT_EQ(SetAsDefaultFails(),
              "Kan inte spara standardinställningarna i \"" + path + "\": filen är skrivskyddad");
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_EQ(ReadAll(path), old);
}

TEST_F(PageSetupTest, NoAndCancelStoreNothing) {
    dialog_.show();
    // Both ways of declining are tried on the same dialog; neither may reach the store, whether
    // seen through the watched writes or by reading the file.
    for (auto answer : {QMessageBox::No, QMessageBox::Cancel}) {
        SetAsDefault(answer);
        EXPECT_FALSE(question_.isEmpty());
        EXPECT_TRUE(writes_.isEmpty());
        EXPECT_FALSE(Stored()->contains("Software/zreport/PageSetupForm/Values/InchBut"));
    }
}

// A font chosen with a Font button is in use at once, survives OK and is what "Ange som
// standard" stores.
TEST_F(PageSetupTest, AChosenFontIsKept) {
    dialog_.show();
    OnNextModal<QFontDialog>([](QFontDialog& fonts) {
        QFont font("Liberation Serif", 14);
        font.setUnderline(true);
        fonts.setCurrentFont(font);
        fonts.accept();
    });
    Find<QPushButton>(dialog_, "HdrFontBut").click();
    // A reference to the live options, read before OK is clicked: accepting the font dialog is
    // enough to change the font.
    const TFont& header = printer_.TextOptions().HeaderFont;
    EXPECT_EQ(header.Name, "Liberation Serif");
    EXPECT_EQ(header.Size, 14);
    // The flags not named in the initializer are off, so this also checks that no bold or italic
    // came along.
    EXPECT_EQ(header.Style, (TFontStyles{.Underline = true}));

    SetAsDefault(QMessageBox::Yes);
    const auto stored = Stored();
    EXPECT_EQ(stored->value("Software/zreport/PageSetupForm/Values/HeaderFontDialog_Name"),
              QVariant("Liberation Serif"));
    // Numbers are kept in the store as text, so the size is compared with "14" and not with 14.
    EXPECT_EQ(stored->value("Software/zreport/PageSetupForm/Values/HeaderFontDialog_Size"),
              QVariant("14"));

    // OK stores the other entries and must not put an earlier font back over the chosen one.
    Find<QPushButton>(dialog_, "OKBut").click();
    EXPECT_EQ(printer_.TextOptions().HeaderFont.Name, "Liberation Serif");
    EXPECT_EQ(printer_.TextOptions().HeaderFont.Size, 14);
}

TEST_F(PageSetupTest, ACancelledFontChoiceChangesNothing) {
    dialog_.show();
    OnNextModal<QFontDialog>([](QFontDialog& fonts) {
        // A font is selected before the dialog is rejected, so the test would notice if the
        // selection were taken over regardless of the answer.
        fonts.setCurrentFont(QFont("Liberation Serif", 14));
        fonts.reject();
    });
    Find<QPushButton>(dialog_, "PageNumFontBut").click();
    EXPECT_EQ(printer_.TextOptions().PageNumFont, TTextOptions().PageNumFont);
}

// Texts, lists, orientation and unit stay; the margins pass through the edits; the fonts are
// the font dialogs' own.
TEST_F(PageSetupTest, LoadDefaultsWithNothingStored) {
    TTextOptions& options = printer_.TextOptions();
    // Set before the margins below. It converts the untouched right margin to 2.54, while the
    // numbers assigned afterwards are already centimetres.
    printer_.SetUnits(TUnits::unCentimeters);
    printer_.Orientation = TPrinterOrientation::poLandscape;
    options.MarginLeft = 1.23456;
    options.MarginTop = 0.999;
    options.HeaderMargin = 0.125;
    options.Header = "Rubrik";
    options.PageNumText = "%d";
    options.FooterAlign = TAlignment::taRightJustify;
    options.PrintPageNumber = TPrintPageNumber::pnNone;
    dialog_.LoadDefaults();

    EXPECT_EQ(printer_.Units(), TUnits::unCentimeters);
    EXPECT_EQ(printer_.Orientation, TPrinterOrientation::poLandscape);
    // Each margin is formatted with two decimals and read back, even when nothing is stored:
    // 1.23456 becomes 1.23, 0.999 becomes 1.00, and 0.125, an exact tie, becomes 0.13.
    EXPECT_EQ(options.MarginLeft, 1.23);
    EXPECT_EQ(options.MarginTop, 1.0);
    EXPECT_EQ(options.MarginRight, 2.54);
    EXPECT_EQ(options.HeaderMargin, 0.13);
    EXPECT_EQ(options.Header, "Rubrik");
    EXPECT_EQ(options.PageNumText, "%d");
    EXPECT_EQ(options.FooterAlign, TAlignment::taRightJustify);
    EXPECT_EQ(options.PrintPageNumber, TPrintPageNumber::pnNone);
    // With no stored font, the font dialogs' initial font replaces the Times New Roman that the
    // options are constructed with. Callers that want to keep their fonts cannot count on
    // LoadDefaults to do so.
    for (const TFont* font : {&options.HeaderFont, &options.FooterFont, &options.PageNumFont}) {
        EXPECT_EQ(font->Name, "MS Sans Serif");
        EXPECT_EQ(font->Size, 8);
        EXPECT_TRUE(font->Style.Empty());
    }
    // Reading the defaults wrote nothing.
    EXPECT_FALSE(QFileInfo::exists(TRegIniFile::IniFilePath()));
    EXPECT_TRUE(writes_.isEmpty());
}

// A stored value that cannot be read, and a stored margin that no page can have, are skipped:
// the entry keeps what the options gave it.
TEST_F(PageSetupTest, LoadDefaultsSkipsValuesItCannotUse) {
    auto stored = Stored();
    stored->beginGroup("Software/zreport/PageSetupForm/Values");
    stored->setValue("TopEdit", QStringList{"1", "2", "3"}); // read back as a list
    // This converts to a number, so it is the range that rules it out. The limit lies at 10000 and
    // includes it: "10000" below is accepted, while 10000.5 is skipped.
    stored->setValue("LeftEdit", "1e308");
    stored->setValue("RightEdit", Local("10000.5"));
    stored->setValue("BotEdit", "-1e308");
    stored->setValue("HdrMarginEdit", "10000");
    // A usable value among the bad ones, to show that values are skipped one at a time and the
    // rest still load.
    stored->setValue("FtrMarginEdit", Local("2.5"));
    stored->setValue("HeaderEdit", QStringList{"a", "b"});
    // Writes the changes to the file now, so that the bytes kept for comparison and the values
    // LoadDefaults reads are the ones set above.
    stored->sync();
    const QByteArray before = ReadAll(TRegIniFile::IniFilePath());
    printer_.TextOptions().Header = "Rubrik";

    dialog_.LoadDefaults();
    const TTextOptions& options = printer_.TextOptions();
    EXPECT_EQ(options.MarginTop, 1.0);
    EXPECT_EQ(options.MarginLeft, 1.0);
    EXPECT_EQ(options.MarginRight, 1.0);
    EXPECT_EQ(options.MarginBottom, 1.0);
    EXPECT_EQ(options.HeaderMargin, 10000.0);
    EXPECT_EQ(options.FooterMargin, 2.5);
    EXPECT_EQ(options.Header, "Rubrik");
    EXPECT_EQ(ReadAll(TRegIniFile::IniFilePath()), before);
}

// What one dialog stored reaches a preview printer that is loaded; one made in code (as a
// report run makes it) keeps its own options.
TEST_F(PageSetupTest, StoredDefaultsReachALoadedPreviewPrinter) {
    dialog_.show();
    Radio("CentBut").click();
    Edit("LeftEdit").setText(Local("2.5"));
    Radio("LandBut").click();
    Edit("HeaderEdit").setText("Rubrik");
    Combo("cbPageLocation").setCurrentIndex(1);
    SetAsDefault(QMessageBox::Yes);
    auto stored = Stored();
    // Three entries are changed behind the dialog's back: a valid font name, a margin that is not
    // a number and a list index beyond the last entry, 2.
    stored->setValue("Software/zreport/PageSetupForm/Values/PageNumFontDialog_Name", "Arial");
    stored->setValue("Software/zreport/PageSetupForm/Values/RightEdit", "abc");
    stored->setValue("Software/zreport/PageSetupForm/Values/cbFooterAlign", "7");
    stored->sync();

    // Connects the dialog's defaults to TPreviewPrinter, whose Loaded() then applies them. The
    // hook is static and would stay for later tests, so it is cleared right after the call.
    TPageSetupForm::InstallLoadedHook();
    TPreviewPrinter loaded;
    loaded.Loaded();
    TPreviewPrinter::SetLoadedHook(nullptr);
    const TTextOptions& options = loaded.TextOptions();
    EXPECT_EQ(loaded.Units(), TUnits::unCentimeters);
    EXPECT_EQ(options.MarginLeft, 2.5);
    EXPECT_EQ(options.MarginTop, 2.54);
    // The new printer starts at 1 inch. The stored unit still takes effect, so the margin that is
    // passed over ends up as 2.54 centimetres and not as 1.
    EXPECT_EQ(options.MarginRight, 2.54); // a stored text that does not convert is passed over
    EXPECT_EQ(loaded.Orientation, TPrinterOrientation::poLandscape);
    EXPECT_EQ(options.Header, "Rubrik");
    EXPECT_EQ(options.PrintPageNumber, TPrintPageNumber::pnTop);
    EXPECT_EQ(options.FooterAlign, TAlignment::taCenter); // no entry 7 in the list
    EXPECT_EQ(options.PageNumFont.Name, "Arial");
    EXPECT_EQ(options.PageNumFont.Size, 10);
    EXPECT_TRUE(options.PageNumFont.Style.Italic);

    TPreviewPrinter inCode;
    EXPECT_EQ(inCode.Units(), TUnits::unInches);
    EXPECT_TRUE(inCode.TextOptions().Header.isEmpty());
}

// "Skrivarinställningar...": the orientation chosen for the printer is the page's; without
// a printer to choose the dialog says so and nothing changes.
TEST_F(PageSetupTest, PrinterSetupChoosesTheOrientation) {
    TPrinter& printer = TPrinter::Global();
    QTemporaryDir folder;
    printer.SetTarget(FileTarget::ForFile(folder.filePath(QStringLiteral("setup.pdf"))));
    // The printer object and the CUPS server setting are shared by the process. The guard also
    // runs when an ASSERT leaves the test early, and it refreshes the printer last, once the
    // default server is back.
    const auto reset = qScopeGuard([&] {
        printer.SetPaperSize(std::nullopt);
        printer.SetTarget(nullptr);
        cupsSetServer(nullptr);
        printer.Refresh();
    });
    // The change to landscape below proves something only if the dialog starts in portrait.
    ASSERT_TRUE(Radio("PortBut").isChecked());
    OnNextModal<QPrintDialog>([](QPrintDialog& setup) {
        setup.printer()->setPageOrientation(QPageLayout::Landscape);
        setup.accept();
    });
    Find<QPushButton>(dialog_, "PrinterSetupBut").click();
    EXPECT_TRUE(Radio("LandBut").isChecked());
    // The dialog has not been shown, so isVisible() would be false for any child; isVisibleTo()
    // tells whether the picture would appear along with the dialog.
    EXPECT_TRUE(Find<QLabel>(dialog_, "LandShape").isVisibleTo(&dialog_));

    // A scheduler that cannot be reached has no printer to offer.
    printer.SetOrientation(TPrinterOrientation::poPortrait);
    // The file target has to go first, since with it set the setup dialog opened without needing a
    // scheduler.
    printer.SetTarget(nullptr);
    cupsSetServer("127.0.0.1:1");
    QString said;
    OnNextModal<QMessageBox>([&said](QMessageBox& box) {
        said = box.text();
        box.accept();
    });
    Find<QPushButton>(dialog_, "PrinterSetupBut").click();
    EXPECT_EQ(said, "Ingen skrivare hittades");
    EXPECT_TRUE(Radio("LandBut").isChecked());
}

} // namespace
} // namespace zr::test
