/*
 * Keeps settings as text under one key, in the Windows registry or in a group of a shared INI
 * file. Integers and Booleans are converted to text and pass through ReadString and WriteString,
 * so an override of those two sees them as well. A write only marks the object as changed;
 * CloseKey then syncs the store and reports a failure.
 */
#include "TRegIniFile.h"

#include "SettingsFileCheck.h"
#include "SysUtils.h"

#include <QSettings>
#include <QStandardPaths>

namespace zr {

namespace {

std::unique_ptr<QSettings> OpenStore(const QString& keyPath) {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + keyPath,
                                       QSettings::NativeFormat);
#else
    const QString path = TRegIniFile::IniFilePath();
    // Comes before QSettings is given the path, so a refused file is never parsed.
    CheckSettingsFileToOpen(path);
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // Only a file that cannot be parsed fails here; what keeps the file from being written (a
    // folder that cannot be made) fails the first write.
    if (settings->status() == QSettings::FormatError)
        FailSettingsFileRead(path);
    // QSettings nests groups at "/", so "A\B" becomes group "A/B" and later names are relative to
    // it.
    QString group = keyPath;
    group.replace(u'\\', u'/');
    settings->beginGroup(group);
    return settings;
#endif
}

} // namespace

QString TRegIniFile::IniFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zreport/registry.ini");
}

TRegIniFile::TRegIniFile(const QString& keyPath)
    : keyPath_(keyPath), settings_(OpenStore(keyPath)) {}

// Defined here because the unique_ptr can delete QSettings only where its type is complete; the
// header just declares it.
TRegIniFile::~TRegIniFile() = default;

QString TRegIniFile::ValueName(const QString& section, const QString& ident) const {
    return section.isEmpty() ? ident : section + u'/' + ident;
}

QString TRegIniFile::ReadString(const QString& section, const QString& ident,
                                const QString& defaultValue) const {
    const QVariant value = settings_->value(ValueName(section, ident));
    // A missing value has no type and an unquoted "a,b" in the INI file reads as a list, so both
    // give the default.
    return value.typeId() == QMetaType::QString ? value.toString() : defaultValue;
}

int TRegIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) const {
    return StrToIntDef(ReadString(section, ident, IntToStr(defaultValue)), defaultValue);
}

bool TRegIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const {
    // "-1" reads as true and "0" as false, while "true" is no integer and gives the default.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TRegIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    settings_->setValue(ValueName(section, ident), value);
    written_ = true;
}

void TRegIniFile::WriteInteger(const QString& section, const QString& ident, int value) {
    WriteString(section, ident, IntToStr(value));
}

void TRegIniFile::WriteBool(const QString& section, const QString& ident, bool value) {
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TRegIniFile::CloseKey() {
    if (!written_)
        return;
    settings_->sync();
    if (settings_->status() != QSettings::NoError)
        FailSettingsFileWrite(IniFilePath());
    // Not reached when the failure above throws, so the object still counts as changed.
    written_ = false;
}

} // namespace zr
