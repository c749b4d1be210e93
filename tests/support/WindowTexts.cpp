/*
 * Finds texts in a window that belong to the other language. WindowTexts() gathers what the window
 * and its child widgets can show, TextsOnlyIn() reads the two translation files and keeps what
 * just one of them has, and ForeignTexts() reports the overlap. Listed() turns such a list into
 * one string that a test can compare.
 */
#include "WindowTexts.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QXmlStreamReader>

namespace zr::test {

namespace {

// Adds texts without looking whether they are set; WindowTexts() drops the empty ones. The casts
// are separate checks that add to the texts common to all widgets.
void AddWidgetTexts(const QWidget& widget, QStringList& texts) {
    texts << widget.windowTitle() << widget.toolTip() << widget.statusTip() << widget.whatsThis()
          << widget.accessibleName() << widget.accessibleDescription();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        texts << button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        texts << box->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        texts << edit->placeholderText();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    // An action without a tool tip of its own gives its text without the mnemonic, so "&Save" adds
    // "Save" as well.
    for (const QAction* action : widget.actions())
        texts << action->text() << action->toolTip();
}

// Each message's translation, by context and source, in one file.
QHash<QString, QString> Translations(const QString& code) {
    QFile file(SourceDir() + QStringLiteral("/translations/zreport_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> translations;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // A context's name comes before its messages, and a source before its translation, so the last
    // values read form the key. The loop also ends on malformed XML, as atEnd() is then true.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation")
            translations.insert(context + u'\n' + source,
                                xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return translations;
}

} // namespace

QStringList WindowTexts(const QWidget& window) {
    QStringList texts;
    AddWidgetTexts(window, texts);
    // findChildren() goes down through all levels but leaves out the window itself, which is why
    // it is added first.
    for (const QWidget* child : window.findChildren<QWidget*>())
        AddWidgetTexts(*child, texts);
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// Compares translations alone, whatever their message. A text found in both files, such as a name
// spelled alike, belongs to neither language and is left out.
QSet<QString> TextsOnlyIn(Language language) {
    const QHash<QString, QString> english = Translations(QStringLiteral("en"));
    const QHash<QString, QString> swedish = Translations(QStringLiteral("sv"));
    const auto texts = [](const QHash<QString, QString>& translations) {
        return QSet<QString>(translations.cbegin(), translations.cend());
    };
    return language == Language::English ? texts(english) - texts(swedish)
                                         : texts(swedish) - texts(english);
}

QStringList ForeignTexts(const QWidget& window, Language language) {
    const QSet<QString> foreign =
        TextsOnlyIn(language == Language::English ? Language::Swedish : Language::English);
    // Swedish letters in an English window: a text that does not go through tr().
    static const QRegularExpression swedishLetters(QStringLiteral("[åäöÅÄÖ]"));
    // A text must match a translation as a whole. In a Swedish window "Print" is found if only the
    // English file has it; in an English one "Från" is found by its letter alone.
    QStringList found;
    for (const QString& text : WindowTexts(window))
        if (foreign.contains(text) ||
            (language == Language::English && text.contains(swedishLetters)))
            found << text;
    return found;
}

// {"&Save", "Cancel"} becomes "&Save|Cancel", and an empty list becomes "", which tests compare
// with to say that nothing was found.
std::string Listed(const QStringList& texts) {
    return texts.join(u'|').toStdString();
}

} // namespace zr::test
