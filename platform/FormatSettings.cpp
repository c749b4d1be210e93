#include "FormatSettings.h"

#include "Exception.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace zr {

namespace {

// Qt's short formats of some locales carry two-digit years ("M/d/yy"); dates are read and
// written with four, as the desktop settings of those locales do.
QString WithFourDigitYear(QString format) {
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The long time format without the time zone that Qt appends ("HH:mm:ss t").
QString WithoutTimeZone(QString format) {
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    return format.replace(zone, QString()).trimmed();
}

} // namespace

FormatSettings FormatSettings::FromLocale(const QString& name) {
    const QLocale locale = name.isEmpty() ? QLocale::system() : QLocale(name);
    FormatSettings fs;
    if (locale.language() == QLocale::C) {
        // QLocale falls back to C for names it does not know.
        if (!name.isEmpty() && name != QLatin1String("C") && name != QLatin1String("POSIX"))
            throw Exception(
                QCoreApplication::translate("SysUtils", "'%1' is not a known locale").arg(name));
        return fs; // no numeric short date in the C locale: keep the ISO defaults
    }
    fs.LocaleName = locale.name();
    fs.DecimalSeparator = locale.decimalPoint().at(0);
    fs.ThousandSeparator = locale.groupSeparator().at(0);
    fs.ShortDateFormat = WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    fs.LongTimeFormat = WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    return fs;
}

namespace {

FormatSettings& MutableCurrent() {
    static FormatSettings current = FormatSettings::FromLocale();
    return current;
}

} // namespace

const FormatSettings& CurrentFormatSettings() {
    return MutableCurrent();
}

void SetCurrentFormatSettings(const FormatSettings& settings) {
    MutableCurrent() = settings;
}

} // namespace zr
