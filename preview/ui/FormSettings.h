#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <set>

class QWidget;

namespace zr {

class TRegIniFile;

enum class TSaveValOpt {
    svEdit,
    svMemo,
    svCheckBox,
    svRadioButton,
    svListBox,
    svComboBox,
    svFontDialog
};
using TSaveValSet = std::set<TSaveValOpt>;

// Keeps the position and state of the window that owns it, and the values of that window's
// input controls and font dialogs, in the current user's settings store (TRegIniFile): the
// bounds and state in the subkey "Position" of KeyName, the values in "Values", each named
// by the control's object name. Nothing is saved unless the owner calls SaveSettings.
class TFormSettings : public QObject {
    Q_OBJECT
public:
    explicit TFormSettings(QObject* owner);

    bool SavePosition = true;
    bool SaveValues = false; // SaveSettings also stores the control values
    bool LoadValues = false; // LoadSettings also applies the stored control values
    // The kinds of control (and the font dialogs) whose values are stored and applied.
    TSaveValSet SaveValueOptions = AllSaveValOpts();

    // The key below the current user; empty: "Software\<application title>\<owner's name>".
    QString KeyName() const;
    void SetKeyName(const QString& keyName) { keyName_ = keyName; }
    // Whose descendants are visited for values; unset: the owner. Not owned; a control that
    // is destroyed is forgotten.
    QWidget* RootControl() const { return rootControl_; }
    void SetRootControl(QWidget* root) { rootControl_ = root; }

    // Opens the store's key; the registry unless someone wants to watch the store.
    std::function<std::unique_ptr<TRegIniFile>(const QString& keyPath)> OpenRegistry;

    // After the owner's window definition was set up: LoadSettings.
    void Loaded();
    // Apply or store the position and state and (with LoadValues / SaveValues) the values.
    // Both act only when the owner is a window. Loading writes nothing; a stored value that
    // cannot be read is skipped. The store's errors (ESettingsFileError) reach the caller.
    void LoadSettings();
    void SaveSettings();

    static TSaveValSet AllSaveValOpts();
    static const QString& ApplicationTitle();

private:
    // The owner when it is a window, made to keep the bounds set in code; else nullptr.
    QWidget* PrepareOwnerWindow() const;
    QWidget* Root() const;
    void ReadControlValues(const TRegIniFile& registry);
    void WriteControlValues(TRegIniFile& registry);

    QString keyName_;
    QPointer<QWidget> rootControl_;
};

} // namespace zr
