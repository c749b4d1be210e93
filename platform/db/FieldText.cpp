/*
 * Writes field values as text and reads them as numbers under the given locale settings. CellText
 * and CellFloat switch on the kind of the single cell and hand its value to the rule for that
 * kind. DaysOf turns dates into the day count that DateToStr and CellFloat work with.
 */
#include "FieldText.h"

#include "../SysUtils.h"
#include "ResultColumn.h"

#include <algorithm>
#include <cmath>

namespace zr {

namespace {

const QDate DayZero(1899, 12, 30);

// Whole days since day zero plus the fraction of a day of 86400000 milliseconds: 1 January 1900 at
// 06:00 gives 2.25.
TDateTime DaysOf(const QDate& date, const QTime& time) {
    return double(DayZero.daysTo(date)) + time.msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

QString IntegerText(qint64 value) {
    return QString::number(value);
}

QString FloatText(double value, const FormatSettings& fs) {
    const QString text = FloatToStr(value, fs);
    // The largest doubles round past the largest one at 15 digits; 17 read back exactly.
    double read = 0;
    // 1.7976931348623157E308 at 15 digits becomes 1.79769313486232E308, which is above the largest
    // double and would not read back. The 1e308 limit spares ordinary values the trial read.
    if (std::isfinite(value) && std::fabs(value) > 1e308 && !TryStrToFloat(text, read, fs))
        return FloatToStrGeneral(value, 17, fs);
    return text;
}

QString DecimalText(QStringView text, const FormatSettings& fs) {
    QString result = text.toString();
    const qsizetype point = result.indexOf(u'.');
    // Zeros are dropped only where digits alone follow the point: in "1.5E10" the last zero
    // belongs to the exponent. "1200" has no point and keeps its zeros.
    const bool plainFraction =
        point >= 0 && std::all_of(result.cbegin() + point + 1, result.cend(),
                                  [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (plainFraction) {
        qsizetype end = result.size();
        while (end > point + 1 && result[end - 1] == u'0')
            --end;
        // "12.50" is cut to 4 characters. In "0.00" no digit is left after the point, so the point
        // goes too; "-0.00" becomes "-0" and then loses its sign.
        result.truncate(end == point + 1 ? point : end);
        if (result == u"-0")
            result = QStringLiteral("0");
    }
    result.replace(u'.', fs.DecimalSeparator);
    return result;
}

QString DateText(const QDate& date, const FormatSettings& fs) {
    return DateToStr(DaysOf(date, QTime(0, 0)), fs);
}

QString TimeText(const QTime& time, const FormatSettings& fs) {
    return time.toString(fs.LongTimeFormat);
}

QString DateTimeText(const QDate& date, const QTime& time, const FormatSettings& fs) {
    if (time.msecsSinceStartOfDay() == 0)
        return DateText(date, fs);
    return DateText(date, fs) + u' ' + TimeText(time, fs);
}

QString BooleanText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString CellText(const ResultColumn& column, qsizetype row, const FormatSettings& fs) {
    switch (column.Kind(row)) {
    case CellKind::Null:
        return {};
    case CellKind::Integer:
        return IntegerText(column.Integer(row));
    case CellKind::Float:
        return FloatText(column.Float(row), fs);
    case CellKind::Decimal:
        return DecimalText(column.Text(row), fs);
    case CellKind::Text:
        return column.Text(row).toString();
    case CellKind::Blob:
        // Each byte becomes the character of the same code, so no byte is refused.
        return QString::fromLatin1(column.Blob(row));
    case CellKind::Date:
        return DateText(column.Date(row), fs);
    case CellKind::Time:
        return TimeText(column.Time(row), fs);
    case CellKind::DateTime:
        return DateTimeText(column.Date(row), column.Time(row), fs);
    case CellKind::Boolean:
        return BooleanText(column.Boolean(row));
    }
    return {};
}

double CellFloat(const ResultColumn& column, qsizetype row, const FormatSettings& fs) {
    switch (column.Kind(row)) {
    case CellKind::Null:
        return 0;
    case CellKind::Integer:
        return double(column.Integer(row));
    case CellKind::Float:
        return column.Float(row);
    case CellKind::Decimal:
        // The digits are the server's, with '.' in any locale; a text is read with the locale's
        // separator instead.
        return column.Text(row).toDouble();
    case CellKind::Text:
        return StrToFloat(column.Text(row).toString(), fs);
    case CellKind::Blob:
        return StrToFloat(QString::fromLatin1(column.Blob(row)), fs);
    case CellKind::Date:
        return DaysOf(column.Date(row), QTime(0, 0));
    case CellKind::Time:
        // Day zero adds no days, so 18:00 gives 0.75.
        return DaysOf(DayZero, column.Time(row));
    case CellKind::DateTime:
        return DaysOf(column.Date(row), column.Time(row));
    case CellKind::Boolean:
        return column.Boolean(row) ? 1 : 0;
    }
    return 0;
}

std::optional<double> CellTextNumber(const ResultColumn& column, qsizetype row,
                                     const FormatSettings& fs) {
    switch (column.Kind(row)) {
    case CellKind::Integer: // its digits read as the nearest double
        return double(column.Integer(row));
    case CellKind::Float:
        // The text of a float is rounded, so the double itself may differ from what its text reads
        // as.
        return FloatToStrValue(column.Float(row), fs);
    default:
        return std::nullopt;
    }
}

} // namespace zr
