#pragma once

#include <QChar>
#include <QString>

namespace zr {

// The locale-dependent settings by which numbers and dates are read and written.
struct FormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QString ShortDateFormat = QStringLiteral("yyyy-MM-dd"); // Qt date format pattern
    QString LongTimeFormat = QStringLiteral("HH:mm:ss");    // Qt time format pattern
    // The locale's name ("sv_SE"), which gives number patterns their currency and symbols
    // beside the separators above; empty for the C locale.
    QString LocaleName;

    // The settings of a named locale ("sv_SE", "en_US", "de_DE", ...) or, with an empty
    // name, of the user's locale. Years are always four digits; the C locale keeps the
    // defaults above. A name that QLocale does not know raises Exception.
    static FormatSettings FromLocale(const QString& name = {});
};

// The process-wide settings that every conversion without an explicit argument uses.
// They start as the user's locale.
const FormatSettings& CurrentFormatSettings();
void SetCurrentFormatSettings(const FormatSettings& settings);

} // namespace zr
