/*
 * Collects the Qt texts that no installed translator could turn into Swedish, and fails with a
 * list of them. A recording translator is installed first and the Swedish translations after it;
 * Qt asks the latest one first, so the recorder hears only of texts the others left. The test then
 * builds each dialog, menu and parser message, since a text is looked up only when something needs
 * it.
 */
#include "platform/Translations.h"
#include "tests/preview_ui/UiTestSupport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Asked after every other translator: notes each of Qt's own texts that none translated.
class UntranslatedQtTexts : public QTranslator {
public:
    // Qt's classes use their own names as contexts, so a leading Q picks out Qt's texts and leaves
    // the program's alone. QT_LAYOUT_DIRECTION is a mark for the reading direction, not a text to
    // show. The null string returned means "no translation", and Qt falls back to the source text.
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        // Key names stay as Qt writes them ("Ctrl+C"), in Swedish too.
        const QString name = QString::fromLatin1(context);
        const QByteArray text(sourceText ? sourceText : "");
        if (name.startsWith(u'Q') && name != u"QShortcut" && !text.isEmpty() &&
            text != "QT_LAYOUT_DIRECTION")
            Texts.insert(name + QStringLiteral(" | ") + QString::fromUtf8(text));
        return {};
    }
    // No file is loaded, so the base class would call this translator empty and
    // installTranslator() would return false.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const. As a set it keeps a text once, however often it is
    // looked up.
    mutable QSet<QString> Texts;
};

// Uses show(), not exec(), so nothing waits for a user; the events are handled before closing so
// that texts set during showing are looked up too.
void ShowAndClose(QWidget& widget) {
    widget.show();
    QApplication::processEvents();
    widget.close();
}

// The Qt dialogs and menus the windows open, shown in Swedish: every Qt text on them comes
// from Qt's Swedish file or from translations/qt_extra_sv.ts.
TEST(QtTexts, TheQtDialogsTheWindowsOpenAreSwedish) {
    UntranslatedQtTexts untranslated;
    QCoreApplication::installTranslator(&untranslated);
    {
        const Translations swedish(Language::Swedish);

        QMessageBox question(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        ShowAndClose(question);
        QMessageBox warning(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("w"),
                            QMessageBox::Ok);
        ShowAndClose(warning);

        QFileDialog save(nullptr, QStringLiteral("t"), {}, QStringLiteral("PDF (*.pdf)"));
        // A native dialog would not build Qt's own widgets, and their texts would never be asked
        // for.
        save.setOption(QFileDialog::DontUseNativeDialog);
        save.setAcceptMode(QFileDialog::AcceptSave);
        ShowAndClose(save);
        QFileDialog open(nullptr, QStringLiteral("t"));
        open.setOption(QFileDialog::DontUseNativeDialog);
        ShowAndClose(open);

        QFontDialog font;
        font.setOption(QFontDialog::DontUseNativeDialog);
        ShowAndClose(font);

        QPrinter printer;
        QPrintDialog print(&printer);
        print.setOptions(QAbstractPrintDialog::PrintToFile);
        print.show();
        // The printer's properties: its paper and orientation.
        if (auto* properties = print.findChild<QPushButton*>(QStringLiteral("properties"))) {
            // Must be waiting before the click, which opens the properties window.
            OnNextModal<QDialog>([](QDialog& dialog) { dialog.reject(); });
            properties->click();
        }
        print.close();

        QLineEdit edit;
        // Building the menu looks up its texts, so it need not be shown. The caller owns it.
        delete edit.createStandardContextMenu();
        QPlainTextEdit memo;
        delete memo.createStandardContextMenu();

        QCommandLineParser parser;
        parser.addOption(QCommandLineOption(QStringLiteral("x"), QStringLiteral("d")));
        parser.addPositionalArgument(QStringLiteral("a"), QStringLiteral("d"));
        // Qt words the error for one unknown option differently from that for several, hence the
        // two rounds. The results are dropped, as the lookup is all that counts.
        parser.parse({QStringLiteral("zreport"), QStringLiteral("--unknown")});
        parser.errorText();
        parser.parse(
            {QStringLiteral("zreport"), QStringLiteral("--unknown"), QStringLiteral("--other")});
        parser.errorText();
        parser.helpText();
    }
    // The block above has ended, so the widgets went before the Swedish translations did, and none
    // was left to look up its texts without them.
    QCoreApplication::removeTranslator(&untranslated);
    QStringList texts = untranslated.Texts.values();
    // A set has no fixed order; sorting keeps the failure message the same from run to run.
    texts.sort();
    EXPECT_TRUE(texts.isEmpty()) << "Not in Qt's Swedish file nor in translations/qt_extra_sv.ts:\n"
                                 << texts.join(u'\n').toStdString();
}

} // namespace
} // namespace zr::test
