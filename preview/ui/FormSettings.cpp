/*
 * Stores and restores a window's bounds, its state and the values of its controls through a
 * registry key that is opened for each call and closed at the end. Loading and saving walk the
 * same widget tree with the same table of control kinds, so a value is written and read under one
 * name. The position comes first, then the values, each behind its own switch. Neither direction
 * does anything unless the owner is a window.
 */
#include "FormSettings.h"

#include "TFontDialog.h"

#include "platform/TRegIniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

namespace zr {

namespace {

const QString kPosition = QStringLiteral("Position");
const QString kValues = QStringLiteral("Values");

// Case does not matter, and a text other than the two tested here gives a normal window, so an
// unknown entry does no more than that.
Qt::WindowState TextToWindowState(const QString& text) {
    const QString upper = text.toUpper();
    if (upper == u"MAXIMIZED")
        return Qt::WindowMaximized;
    if (upper == u"MINIMIZED")
        return Qt::WindowMinimized;
    return Qt::WindowNoState;
}

// Minimized is tested first because the flags can be combined: a window minimized from the
// maximized state carries both and is stored as MINIMIZED. Full screen has no text of its own and
// becomes NORMAL.
QString WindowStateToText(Qt::WindowStates state) {
    if (state & Qt::WindowMinimized)
        return QStringLiteral("MINIMIZED");
    if (state & Qt::WindowMaximized)
        return QStringLiteral("MAXIMIZED");
    return QStringLiteral("NORMAL");
}

// One kind of input control: how its value is stored and applied. Each read passes the
// control's current value as the default.
struct ControlKind {
    TSaveValOpt option;
    // Tested before write or read is called, since both cast the widget to the control type
    // without checking.
    bool (*is)(const QWidget*);
    void (*write)(TRegIniFile&, const QString& name, const QWidget*);
    void (*read)(const TRegIniFile&, const QString& name, QWidget*);
};

template <class Control> bool Is(const QWidget* widget) {
    return qobject_cast<const Control*>(widget) != nullptr;
}

template <class Button> void WriteChecked(TRegIniFile& r, const QString& name, const QWidget* w) {
    r.WriteBool(kValues, name, static_cast<const Button*>(w)->isChecked());
}
template <class Button> void ReadChecked(const TRegIniFile& r, const QString& name, QWidget* w) {
    auto* button = static_cast<Button*>(w);
    button->setChecked(r.ReadBool(kValues, name, button->isChecked()));
}

// A new kind of control needs an entry here and a TSaveValOpt of its own. Lists and combo boxes
// store the index, not the text, so reordering their entries changes what a stored value selects;
// -1 stands for no selection.
const ControlKind kControlKinds[] = {
    {TSaveValOpt::svEdit, Is<QLineEdit>,
     [](TRegIniFile& r, const QString& name, const QWidget* w) {
         r.WriteString(kValues, name, static_cast<const QLineEdit*>(w)->text());
     },
     [](const TRegIniFile& r, const QString& name, QWidget* w) {
         auto* edit = static_cast<QLineEdit*>(w);
         edit->setText(r.ReadString(kValues, name, edit->text()));
     }},
    {TSaveValOpt::svMemo, Is<QPlainTextEdit>,
     [](TRegIniFile& r, const QString& name, const QWidget* w) {
         r.WriteString(kValues, name, static_cast<const QPlainTextEdit*>(w)->toPlainText());
     },
     [](const TRegIniFile& r, const QString& name, QWidget* w) {
         auto* memo = static_cast<QPlainTextEdit*>(w);
         memo->setPlainText(r.ReadString(kValues, name, memo->toPlainText()));
     }},
    {TSaveValOpt::svCheckBox, Is<QCheckBox>, WriteChecked<QCheckBox>, ReadChecked<QCheckBox>},
    {TSaveValOpt::svRadioButton, Is<QRadioButton>, WriteChecked<QRadioButton>,
     ReadChecked<QRadioButton>},
    {TSaveValOpt::svListBox, Is<QListWidget>,
     [](TRegIniFile& r, const QString& name, const QWidget* w) {
         r.WriteInteger(kValues, name, static_cast<const QListWidget*>(w)->currentRow());
     },
     [](const TRegIniFile& r, const QString& name, QWidget* w) {
         auto* list = static_cast<QListWidget*>(w);
         list->setCurrentRow(r.ReadInteger(kValues, name, list->currentRow()));
     }},
    {TSaveValOpt::svComboBox, Is<QComboBox>,
     [](TRegIniFile& r, const QString& name, const QWidget* w) {
         r.WriteInteger(kValues, name, static_cast<const QComboBox*>(w)->currentIndex());
     },
     [](const TRegIniFile& r, const QString& name, QWidget* w) {
         auto* combo = static_cast<QComboBox*>(w);
         combo->setCurrentIndex(r.ReadInteger(kValues, name, combo->currentIndex()));
     }},
};

bool IsValueControl(const QWidget* widget) {
    return std::any_of(std::begin(kControlKinds), std::end(kControlKinds),
                       [&](const ControlKind& kind) { return kind.is(widget); });
}

// The widgets below parent in the order they were created; the parts of a value control
// (a combo box's list, an edit's scroll bars) are not visited.
void ForEachControl(const QWidget* parent, const std::function<void(QWidget*)>& visit) {
    // The loop runs over the live child list, so visit must not add, delete or reparent children
    // of the same parent. A widget is visited before its descendants.
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        visit(widget);
        if (!IsValueControl(widget))
            ForEachControl(widget, visit);
    }
}

QString FontValueName(const QString& prefix, const char* suffix) {
    return prefix + QLatin1String(suffix);
}

// Each field falls back to its present value, so a partly stored font is merged with the one in
// the dialog: with only _Size stored as 14, the name, colour and styles stay. The loop holds
// pointers to the style flags so that it can set them in place.
void ReadFontValues(const TRegIniFile& registry, const QString& prefix, TFont& font) {
    font.Name = registry.ReadString(kValues, FontValueName(prefix, "_Name"), font.Name);
    font.Size = registry.ReadInteger(kValues, FontValueName(prefix, "_Size"), font.Size);
    font.Color = registry.ReadInteger(kValues, FontValueName(prefix, "_Color"), font.Color);
    for (auto [suffix, style] :
         {std::pair{"_Bold", &font.Style.Bold}, std::pair{"_Italic", &font.Style.Italic},
          std::pair{"_Underline", &font.Style.Underline},
          std::pair{"_StrikeOut", &font.Style.StrikeOut}})
        *style = registry.ReadBool(kValues, FontValueName(prefix, suffix), *style);
}

// The suffixes must match those in ReadFontValues, or a stored part would not be found again.
void WriteFontValues(TRegIniFile& registry, const QString& prefix, const TFont& font) {
    registry.WriteString(kValues, FontValueName(prefix, "_Name"), font.Name);
    registry.WriteInteger(kValues, FontValueName(prefix, "_Size"), font.Size);
    registry.WriteInteger(kValues, FontValueName(prefix, "_Color"), font.Color);
    for (auto [suffix, style] :
         {std::pair{"_Bold", font.Style.Bold}, std::pair{"_Italic", font.Style.Italic},
          std::pair{"_Underline", font.Style.Underline},
          std::pair{"_StrikeOut", font.Style.StrikeOut}})
        registry.WriteBool(kValues, FontValueName(prefix, suffix), style);
}

// First the named input controls below root, each of every kind it is, then the font
// dialogs, both in the order they were created; only the kinds in options.
void VisitValues(QWidget& root, const TSaveValSet& options,
                 const std::function<void(const ControlKind&, QWidget*)>& onControl,
                 const std::function<void(TFontDialog&)>& onFontDialog) {
    ForEachControl(&root, [&](QWidget* control) {
        // The object name is the value's name, so a control without one has nowhere to be stored.
        // Two controls with the same name share one value, and the last one written wins.
        if (control->objectName().isEmpty())
            return;
        for (const ControlKind& kind : kControlKinds)
            if (kind.is(control) && options.contains(kind.option))
                onControl(kind, control);
    });
    if (options.contains(TSaveValOpt::svFontDialog))
        for (TFontDialog* dialog : root.findChildren<TFontDialog*>())
            onFontDialog(*dialog);
}

} // namespace

TFormSettings::TFormSettings(QObject* owner)
    : QObject(owner),
      OpenRegistry([](const QString& keyPath) { return std::make_unique<TRegIniFile>(keyPath); }) {}

// The default of SaveValueOptions; a new TSaveValOpt has to be added here too, or it stays
// switched off until a caller includes it.
TSaveValSet TFormSettings::AllSaveValOpts() {
    return {TSaveValOpt::svEdit,        TSaveValOpt::svMemo,    TSaveValOpt::svCheckBox,
            TSaveValOpt::svRadioButton, TSaveValOpt::svListBox, TSaveValOpt::svComboBox,
            TSaveValOpt::svFontDialog};
}

const QString& TFormSettings::ApplicationTitle() {
    static const QString title = QStringLiteral("zreport");
    return title;
}

QString TFormSettings::KeyName() const {
    // Worked out at each call, so a later change of the owner's object name changes the key.
    // Without an application object or an owner the result stays empty.
    if (keyName_.isEmpty() && QCoreApplication::instance() && parent())
        return QStringLiteral("Software\\") + ApplicationTitle() + u'\\' + parent()->objectName();
    return keyName_;
}

void TFormSettings::Loaded() {
    LoadSettings();
}

QWidget* TFormSettings::PrepareOwnerWindow() const {
    auto* window = qobject_cast<QWidget*>(parent());
    // A child widget has no place of its own on the screen, so it counts as no window and the
    // callers return without opening the key.
    if (!window || !window->isWindow())
        return nullptr;
    // The bounds set here stand: the window system does not place the window by itself.
    window->setAttribute(Qt::WA_Moved);
    return window;
}

QWidget* TFormSettings::Root() const {
    // The QPointer turns null when its widget is destroyed, and the owner then takes over. Callers
    // get here after PrepareOwnerWindow has accepted the owner, so the result is not null.
    return rootControl_ ? rootControl_.data() : qobject_cast<QWidget*>(parent());
}

void TFormSettings::LoadSettings() {
    QWidget* window = PrepareOwnerWindow();
    if (!window)
        return;
    const std::unique_ptr<TRegIniFile> registry = OpenRegistry(KeyName());
    if (SavePosition) {
        // Outer bounds, each applied at once.
        const int frameWidth = window->frameGeometry().width() - window->width();
        const int frameHeight = window->frameGeometry().height() - window->height();
        window->move(registry->ReadInteger(kPosition, QStringLiteral("Left"), window->x()),
                     window->y());
        window->move(window->x(),
                     registry->ReadInteger(kPosition, QStringLiteral("Top"), window->y()));
        window->resize(registry->ReadInteger(kPosition, QStringLiteral("Width"),
                                             window->frameGeometry().width()) -
                           frameWidth,
                       window->height());
        window->resize(window->width(), registry->ReadInteger(kPosition, QStringLiteral("Height"),
                                                              window->frameGeometry().height()) -
                                            frameHeight);
        window->setWindowState(TextToWindowState(registry->ReadString(
            kPosition, QStringLiteral("WindowState"), QStringLiteral("Normal"))));
    }
    if (LoadValues)
        ReadControlValues(*registry);
    registry->CloseKey();
}

void TFormSettings::SaveSettings() {
    QWidget* window = PrepareOwnerWindow();
    if (!window)
        return;
    const std::unique_ptr<TRegIniFile> registry = OpenRegistry(KeyName());
    if (SavePosition) {
        const Qt::WindowStates state = window->windowState();
        // The bounds of a minimized, maximized or full-screen window are not its normal ones. They
        // are skipped, so the last normal bounds stay in the store for the next load.
        if (!(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
            const QRect frame = window->frameGeometry();
            registry->WriteInteger(kPosition, QStringLiteral("Left"), frame.x());
            registry->WriteInteger(kPosition, QStringLiteral("Top"), frame.y());
            registry->WriteInteger(kPosition, QStringLiteral("Width"), frame.width());
            registry->WriteInteger(kPosition, QStringLiteral("Height"), frame.height());
        }
        registry->WriteString(kPosition, QStringLiteral("WindowState"), WindowStateToText(state));
    }
    if (SaveValues)
        WriteControlValues(*registry);
    registry->CloseKey();
}

void TFormSettings::ReadControlValues(const TRegIniFile& registry) {
    VisitValues(
        *Root(), SaveValueOptions,
        [&](const ControlKind& kind, QWidget* control) {
            // Changing a control emits its change signals, so slots connected by the owner run
            // while the values are loaded.
            kind.read(registry, control->objectName(), control);
        },
        [&](TFontDialog& dialog) { ReadFontValues(registry, dialog.objectName(), dialog.Font); });
}

void TFormSettings::WriteControlValues(TRegIniFile& registry) {
    VisitValues(
        *Root(), SaveValueOptions,
        [&](const ControlKind& kind, QWidget* control) {
            kind.write(registry, control->objectName(), control);
        },
        [&](TFontDialog& dialog) { WriteFontValues(registry, dialog.objectName(), dialog.Font); });
}

} // namespace zr
