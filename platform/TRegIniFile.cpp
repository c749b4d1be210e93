#include "TRegIniFile.h"

#include "Exception.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

namespace zr {

namespace {

// The unnamed value of a key: Windows keeps it with every key, so writing it creates the key;
// in an INI file it marks a key that holds nothing else yet.
const QString kDefaultValue = QStringLiteral("Default");

std::unique_ptr<QSettings> OpenStore(const QString& keyPath) {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + keyPath,
                                       QSettings::NativeFormat);
#else
    auto settings = std::make_unique<QSettings>(TRegIniFile::IniFilePath(), QSettings::IniFormat);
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
    : keyPath_(keyPath), settings_(OpenStore(keyPath)) {
    if (settings_->childKeys().isEmpty() && settings_->childGroups().isEmpty()) {
        settings_->setValue(kDefaultValue, QString());
        Flush();
    }
}

TRegIniFile::~TRegIniFile() {
    settings_->sync();
}

QString TRegIniFile::ValueName(const QString& section, const QString& ident) const {
    return section.isEmpty() ? ident : section + u'/' + ident;
}

QString TRegIniFile::ReadString(const QString& section, const QString& ident,
                                const QString& defaultValue) const {
    const QVariant value = settings_->value(ValueName(section, ident));
    if (!value.isValid())
        return defaultValue;
    if (value.typeId() != QMetaType::QString)
        throw Exception(
            QCoreApplication::translate("TRegIniFile", "Invalid data type for '%1'").arg(ident));
    return value.toString();
}

int TRegIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) const {
    return StrToIntDef(ReadString(section, ident, IntToStr(defaultValue)), defaultValue);
}

bool TRegIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const {
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TRegIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    settings_->setValue(ValueName(section, ident), value);
}

void TRegIniFile::WriteInteger(const QString& section, const QString& ident, int value) {
    WriteString(section, ident, IntToStr(value));
}

void TRegIniFile::WriteBool(const QString& section, const QString& ident, bool value) {
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TRegIniFile::CloseKey() {
    Flush();
}

void TRegIniFile::Flush() {
    settings_->sync();
    if (settings_->status() != QSettings::NoError)
        throw Exception(
            QCoreApplication::translate("TRegIniFile", "Failed to create key %1").arg(keyPath_));
}

} // namespace zr
