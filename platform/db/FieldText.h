#pragma once

#include "../FormatSettings.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace zr {

class ResultColumn;

// The text of a field, one rule per data type, in the given locale settings.
QString IntegerText(qint64 value);
QString FloatText(double value, const FormatSettings& fs);
// A decimal without loss: the server's digits without the zeros that end its fraction, as a
// floating-point number of the same value is written ("12.50" gives "12.5", "0.00" gives
// "0"), so that a NUMERIC column reads alike on every database; the decimal separator is the
// locale's.
QString DecimalText(QStringView text, const FormatSettings& fs);
QString DateText(const QDate& date, const FormatSettings& fs);
QString TimeText(const QTime& time, const FormatSettings& fs);
// The date and the long time; the time left out at midnight.
QString DateTimeText(const QDate& date, const QTime& time, const FormatSettings& fs);
QString BooleanText(bool value);

// A kept value as text (NULL is empty) and as a number (NULL is 0, a date its day count,
// a boolean 1 or 0); raises EConvertError for a text that is no number.
QString CellText(const ResultColumn& column, qsizetype row, const FormatSettings& fs);
double CellFloat(const ResultColumn& column, qsizetype row, const FormatSettings& fs);
// The number that CellText's text of an integer or floating-point value reads as
// (TryStrToFloat in the same settings), without the text; nothing for any other value.
std::optional<double> CellTextNumber(const ResultColumn& column, qsizetype row,
                                     const FormatSettings& fs);

} // namespace zr
