#pragma once

#include "FormatSettings.h"

#include <QString>
#include <optional>
#include <string>

class QDateTime;

namespace zr {

// Days since 1899-12-30, the time of day as the fraction.
using TDateTime = double;

// --- integers: leading blanks, a sign, "$" or "0x" for hexadecimal, nothing after the
// digits, 32-bit range.
bool TryStrToInt(const QString& text, int& value);
int StrToInt(const QString& text); // EConvertError "'%s' is not a valid integer value"
int StrToIntDef(const QString& text, int defaultValue);

// --- floating point: the decimal separator of the settings, a sign, an exponent, blanks
// around allowed, no thousands separators.
bool TryStrToFloat(const QString& text, double& value,
                   const FormatSettings& fs = CurrentFormatSettings());
// EConvertError "'%s' is not a valid floating point value"
double StrToFloat(const QString& text, const FormatSettings& fs = CurrentFormatSettings());

// General format: 15 significant digits, exponent form where the general format needs it.
QString FloatToStr(double value, const FormatSettings& fs = CurrentFormatSettings());
// The same with the given significant digits, 1 to 17.
QString FloatToStrGeneral(double value, int precision,
                          const FormatSettings& fs = CurrentFormatSettings());
// The value TryStrToFloat reads from FloatToStr's text (its 15 significant digits), without
// the text, as a decimal item reads a number; nothing when the value is not finite, its
// digits lie more than 22 places from the point, or the separator reads as part of a number.
std::optional<double> FloatToStrValue(double value,
                                      const FormatSettings& fs = CurrentFormatSettings());
// Fixed format with the given decimals (18 significant digits, halves away from zero,
// never "-0"), never in exponent form.
QString FloatToStrFixed(double value, int decimals,
                        const FormatSettings& fs = CurrentFormatSettings());
// The decimal text FloatToStrFixed rounds from: the value's 18 significant digits as
// "[-]0.digitsEexponent", "0" for zero; for the exact decimal arithmetic of number patterns.
std::string FloatToDecimalText(double value);
// Number format ("%1.2n"): fixed with thousands separators.
QString FormatNumber(double value, int decimals,
                     const FormatSettings& fs = CurrentFormatSettings());
// Rounds to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double value);
QString IntToStr(int value);

// --- dates: read strictly in the short date format, written in it; date-times as the short
// date, a blank and the long time, the time left out at exactly midnight.
bool TryStrToDate(const QString& text, TDateTime& value,
                  const FormatSettings& fs = CurrentFormatSettings());
TDateTime StrToDate(const QString& text, // EConvertError "'%s' is not a valid date"
                    const FormatSettings& fs = CurrentFormatSettings());
bool TryStrToDateTime(const QString& text, TDateTime& value,
                      const FormatSettings& fs = CurrentFormatSettings());
TDateTime StrToDateTime(const QString& text, // "'%s' is not a valid date and time"
                        const FormatSettings& fs = CurrentFormatSettings());
QString DateToStr(TDateTime value, const FormatSettings& fs = CurrentFormatSettings());
QString DateTimeToStr(TDateTime value, const FormatSettings& fs = CurrentFormatSettings());
TDateTime Now();
// The date and wall-clock time of a QDateTime, whatever its time zone.
TDateTime ToDateTime(const QDateTime& value);
// The wall-clock time as a UTC QDateTime (so that no daylight-saving gap moves it); invalid
// outside the years 1 to 9999. DateToStr and DateTimeToStr raise EConvertError there.
QDateTime FromDateTime(TDateTime value);

// --- texts
QString AnsiUpperCase(const QString& text);              // letter by letter, in Windows-1252
QString UpperCase(const QString& text);                  // ASCII letters only
int AnsiCompareText(const QString& a, const QString& b); // case-insensitive, locale
bool AnsiSameText(const QString& a, const QString& b);
QString Trim(const QString& text); // blanks and control characters at both ends

} // namespace zr
