// Floating-point conversions of SysUtils.h: reading with the locale's decimal separator and
// the general, fixed and number formats. Locale-independent std::from_chars / std::to_chars do
// the binary-decimal work; the settings only supply the separators.
#include "SysUtils.h"

#include "Exception.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace zr {

namespace {

// A finite, non-negative value as significant decimal digits: value = 0.Digits x 10^Point.
struct DecimalDigits {
    std::string Digits;
    int Point = 0;
};

DecimalDigits ToDigits(double magnitude, int significant) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, significant - 1);
    const std::string text(buffer, result.ptr); // d.ddde+XX
    const auto e = text.find('e');
    DecimalDigits d;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.Digits += text[i];
    d.Point = std::stoi(text.substr(e + 1)) + 1;
    return d;
}

// Rounds to the digits before position Point + decimals; a first dropped digit of 5 or more
// rounds up in magnitude.
void RoundAt(DecimalDigits& d, int decimals) {
    const int keep = d.Point + decimals;
    if (keep >= int(d.Digits.size()))
        return;
    if (keep < 0) {
        d.Digits.clear();
        return;
    }
    const bool up = d.Digits[keep] >= '5';
    d.Digits.resize(keep);
    if (!up)
        return;
    int i = keep - 1;
    for (; i >= 0 && d.Digits[i] == '9'; --i)
        d.Digits[i] = '0';
    if (i >= 0) {
        ++d.Digits[i];
    } else {
        d.Digits.insert(d.Digits.begin(), '1');
        ++d.Point;
    }
}

char DigitAt(const DecimalDigits& d, int index) {
    return index >= 0 && index < int(d.Digits.size()) ? d.Digits[index] : '0';
}

QString IntegerDigits(const DecimalDigits& d) {
    if (d.Point <= 0)
        return QStringLiteral("0");
    QString text;
    for (int i = 0; i < d.Point; ++i)
        text += QLatin1Char(DigitAt(d, i));
    return text;
}

QString NonFinite(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The general format: fixed notation while the integer digits fit the precision and the
// value is at least 1E-5, otherwise d.dddE[-]x; trailing zeros left out.
QString FormatGeneral(double value, int precision, const FormatSettings& fs) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0)
        return QStringLiteral("0");
    DecimalDigits d = ToDigits(std::fabs(value), precision);
    while (d.Digits.size() > 1 && d.Digits.back() == '0')
        d.Digits.pop_back();
    const int exponent = d.Point - 1;
    QString text = value < 0 ? QStringLiteral("-") : QString();
    if (exponent < precision && exponent >= -5) {
        text += IntegerDigits(d);
        if (int(d.Digits.size()) > d.Point) {
            text += fs.DecimalSeparator;
            for (int i = d.Point; i < int(d.Digits.size()); ++i)
                text += QLatin1Char(DigitAt(d, i));
        }
        return text;
    }
    text += QLatin1Char(d.Digits[0]);
    if (d.Digits.size() > 1)
        text += fs.DecimalSeparator + QString::fromLatin1(d.Digits.substr(1));
    return text + u'E' + QString::number(exponent);
}

constexpr int FixedPrecision = 18;

// Fixed notation with the given decimals, optionally grouped by thousands.
QString FormatFixed(double value, int decimals, bool grouped, const FormatSettings& fs) {
    if (!std::isfinite(value))
        return NonFinite(value);
    decimals = std::clamp(decimals, 0, FixedPrecision);
    DecimalDigits d = ToDigits(std::fabs(value), FixedPrecision);
    if (value != 0 && d.Point > FixedPrecision)
        return FormatGeneral(value, FixedPrecision, fs);
    RoundAt(d, decimals);
    QString integer = IntegerDigits(d);
    if (grouped)
        for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
            integer.insert(at, fs.ThousandSeparator);
    QString fraction;
    for (int i = 0; i < decimals; ++i)
        fraction += QLatin1Char(DigitAt(d, d.Point + i));
    const bool zero = d.Digits.find_first_not_of('0') == std::string::npos;
    QString text = value < 0 && !zero ? QStringLiteral("-") : QString();
    text += integer;
    if (decimals > 0)
        text += fs.DecimalSeparator + fraction;
    return text;
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

bool TryStrToFloat(const QString& text, double& value, const FormatSettings& fs) {
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && text[i] == u' ')
        ++i;
    while (end > i && text[end - 1] == u' ')
        --end;
    // Rebuilt in the form std::from_chars reads: [-]digits[.digits][e[-]digits].
    std::string ascii;
    if (i < end && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            ascii += '-';
        ++i;
    }
    int mantissaDigits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++mantissaDigits)
        ascii += char(text[i].unicode());
    if (i < end && text[i] == fs.DecimalSeparator) {
        ascii += '.';
        for (++i; i < end && IsDigit(text[i]); ++i, ++mantissaDigits)
            ascii += char(text[i].unicode());
    }
    if (mantissaDigits == 0)
        return false;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < end && (text[i] == u'-' || text[i] == u'+'))
            ascii += char(text[i++].unicode());
        if (i == end || !IsDigit(text[i]))
            return false;
        for (; i < end && IsDigit(text[i]); ++i)
            ascii += char(text[i].unicode());
    }
    if (i != end)
        return false;
    double parsed = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
    if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size())
        return false;
    value = parsed;
    return true;
}

double StrToFloat(const QString& text, const FormatSettings& fs) {
    double value = 0;
    if (!TryStrToFloat(text, value, fs))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

QString FloatToStr(double value, const FormatSettings& fs) {
    return FormatGeneral(value, 15, fs);
}

QString FloatToStrFixed(double value, int decimals, const FormatSettings& fs) {
    return FormatFixed(value, decimals, false, fs);
}

QString FormatNumber(double value, int decimals, const FormatSettings& fs) {
    return FormatFixed(value, decimals, true, fs);
}

int RoundHalfEven(double value) {
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5)
        rounded = 2.0 * std::round(value / 2.0);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw EConvertError(
            QStringLiteral("'%1' is not a valid integer value").arg(FloatToStr(value)));
    return int(rounded);
}

} // namespace zr
