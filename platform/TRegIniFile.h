#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace zr {

// One key of the current user's settings store, open for the life of the object, with
// string, integer and Boolean values in its subkeys. Every value is kept as a string. On
// Windows the key is the registry key below HKEY_CURRENT_USER; elsewhere it is the group of
// that path, "\" read as "/", in one INI file, $XDG_CONFIG_HOME/zreport/registry.ini
// (~/.config when the variable is unset).
//
// Opening and reading write nothing; the key and its subkeys come into being with the first
// value written. The INI file is written in one piece (by CloseKey, or when the object goes
// with values pending), beside the file a symbolic link names, so the link stays. Errors are
// ESettingsFileError: at opening, when the file's name resolves to anything but a regular file or
// nothing, or when the file cannot be read or parsed (then nothing is read or written); at
// CloseKey, when the write fails (the old file stays as it was).
class TRegIniFile {
public:
    explicit TRegIniFile(const QString& keyPath);
    virtual ~TRegIniFile();
    TRegIniFile(const TRegIniFile&) = delete;
    TRegIniFile& operator=(const TRegIniFile&) = delete;

    // The value of ident in subkey section (empty: the key itself), or the default when there
    // is none or it is no string value (a list, say). An integer text that does not parse
    // gives the default; a Boolean is true when its text is a non-zero integer.
    virtual QString ReadString(const QString& section, const QString& ident,
                               const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& ident, int defaultValue) const;
    bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;

    // Integers as decimal text, Booleans as "1" and "0"; the subkey is created when missing.
    virtual void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, int value);
    void WriteBool(const QString& section, const QString& ident, bool value);

    // Writes what is pending, when anything is.
    void CloseKey();

    const QString& KeyPath() const { return keyPath_; }
    // The INI file that holds every key (not used on Windows).
    static QString IniFilePath();

private:
    QString ValueName(const QString& section, const QString& ident) const;

    QString keyPath_;
    std::unique_ptr<QSettings> settings_;
    bool written_ = false; // since the last CloseKey
};

} // namespace zr
