// Date conversions of SysUtils.h. A TDateTime counts days from 1899-12-30; its fraction is
// the time of day, taken without the sign (-1.25 is 1899-12-29 06:00).
#include "SysUtils.h"

#include "Exception.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>
#include <cmath>

namespace zr {

namespace {

const QDate Epoch(1899, 12, 30);
constexpr double MsPerDay = 86400000.0;
// 0001-01-01 and 9999-12-31, the range of dates that can be written.
constexpr double FirstDay = -693593;
constexpr double LastDay = 2958465;

TDateTime Combine(qint64 days, int msecsOfDay) {
    const double fraction = msecsOfDay / MsPerDay;
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

// Splits a value into its date and its time rounded to milliseconds; false when it lies
// outside the writable range.
bool Split(TDateTime value, QDate& date, QTime& time) {
    if (!(value >= FirstDay && value < LastDay + 1))
        return false;
    const double days = std::trunc(value);
    qint64 msecs = std::llround(std::fabs(value - days) * MsPerDay);
    date = Epoch.addDays(qint64(days));
    if (msecs >= qint64(MsPerDay)) {
        date = date.addDays(1);
        msecs = 0;
    }
    time = QTime::fromMSecsSinceStartOfDay(int(msecs));
    return true;
}

// The long time format and, for texts without seconds, the same without them.
bool ReadTime(const QString& text, const FormatSettings& fs, QTime& time) {
    QString withoutSeconds = fs.LongTimeFormat;
    withoutSeconds.remove(QLatin1String(":ss"));
    for (const QString& format : {fs.LongTimeFormat, withoutSeconds}) {
        time = QTime::fromString(text, format);
        if (time.isValid())
            return true;
    }
    return false;
}

} // namespace

bool TryStrToDate(const QString& text, TDateTime& value, const FormatSettings& fs) {
    const QDate date = QDate::fromString(text, fs.ShortDateFormat);
    if (!date.isValid())
        return false;
    value = double(Epoch.daysTo(date));
    return true;
}

TDateTime StrToDate(const QString& text, const FormatSettings& fs) {
    TDateTime value = 0;
    if (!TryStrToDate(text, value, fs))
        throw EConvertError(
            QCoreApplication::translate("SysUtils", "'%1' is not a valid date").arg(text));
    return value;
}

bool TryStrToDateTime(const QString& text, TDateTime& value, const FormatSettings& fs) {
    if (TryStrToDate(text, value, fs))
        return true;
    QTime time;
    if (ReadTime(text, fs, time)) {
        value = time.msecsSinceStartOfDay() / MsPerDay;
        return true;
    }
    // The date, a blank and the time; the format may hold blanks of its own.
    for (qsizetype blank = text.indexOf(u' '); blank >= 0; blank = text.indexOf(u' ', blank + 1)) {
        TDateTime days = 0;
        if (TryStrToDate(text.left(blank), days, fs) && ReadTime(text.mid(blank + 1), fs, time)) {
            value = Combine(qint64(days), time.msecsSinceStartOfDay());
            return true;
        }
    }
    return false;
}

TDateTime StrToDateTime(const QString& text, const FormatSettings& fs) {
    TDateTime value = 0;
    if (!TryStrToDateTime(text, value, fs))
        throw EConvertError(
            QCoreApplication::translate("SysUtils", "'%1' is not a valid date and time").arg(text));
    return value;
}

QString DateToStr(TDateTime value, const FormatSettings& fs) {
    QDate date;
    QTime time;
    if (!Split(value, date, time))
        throw EConvertError(QCoreApplication::translate("SysUtils", "'%1' is not a valid date")
                                .arg(FloatToStr(value)));
    return date.toString(fs.ShortDateFormat);
}

QString DateTimeToStr(TDateTime value, const FormatSettings& fs) {
    QDate date;
    QTime time;
    if (!Split(value, date, time))
        throw EConvertError(
            QCoreApplication::translate("SysUtils", "'%1' is not a valid date and time")
                .arg(FloatToStr(value)));
    QString text = date.toString(fs.ShortDateFormat);
    if (time.msecsSinceStartOfDay() == 0)
        return text;
    return text + u' ' + time.toString(fs.LongTimeFormat);
}

TDateTime Now() {
    return ToDateTime(QDateTime::currentDateTime());
}

TDateTime ToDateTime(const QDateTime& value) {
    return Combine(Epoch.daysTo(value.date()), value.time().msecsSinceStartOfDay());
}

QDateTime FromDateTime(TDateTime value) {
    QDate date;
    QTime time;
    if (!Split(value, date, time))
        return {};
    return QDateTime(date, time, QTimeZone::utc());
}

} // namespace zr
