// Floating-point conversions of SysUtils.h: reading with the locale's decimal separator and
// the general, fixed and number formats. Locale-independent std::from_chars / std::to_chars do
// the binary-decimal work; the settings only supply the separators.
#include "SysUtils.h"

#include "Exception.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <QVarLengthArray>

namespace zr {

namespace {

// A finite, non-negative value as significant decimal digits: value = 0.Digits x 10^Point.
// Held in place rather than in a string: numbers are formatted once per value printed.
struct DecimalDigits {
    std::array<char, 24> Digits{}; // at most 18 significant digits and a carry
    int Count = 0;
    int Point = 0;

    char At(int index) const { return index >= 0 && index < Count ? Digits[index] : '0'; }
};

// The digits of d.ddde+XX.
DecimalDigits ReadScientific(const char* buffer, const char* end) {
    DecimalDigits d;
    const char* c = buffer;
    for (; c != end && *c != 'e'; ++c)
        if (*c != '.')
            d.Digits[d.Count++] = *c;
    int exponent = 0;
    const char* digits = c + 1;
    if (digits != end && *digits == '+')
        ++digits;
    std::from_chars(digits, end, exponent);
    d.Point = exponent + 1;
    return d;
}

// A value as a whole number of digits times a power of ten.
struct ScaledInteger {
    uint64_t Digits;
    int Exponent;
};

// The value rounded to the given significant digits, from 1 to 15, worked out with integers
// from its exact binary value (mantissa x 2^-shift) scaled by a power of ten; trailing zeros
// kept. Only for values from 1E-4 below 2^53, and no answer at an exact tie, which is left to
// std::to_chars. Every float value a report prints as text is rounded this way.
std::optional<ScaledInteger> RoundedInteger(double magnitude, int significant) {
    static constexpr std::array<uint64_t, 20> powers = [] {
        std::array<uint64_t, 20> table{1};
        for (size_t i = 1; i < table.size(); ++i)
            table[i] = table[i - 1] * 10;
        return table;
    }();
    if (significant < 1 || significant > 15 || !(magnitude >= 1e-4 && magnitude < 0x1p53))
        return std::nullopt;
    // A normal value: the 52 stored bits below an implicit 1, and the biased exponent.
    const auto bits = std::bit_cast<uint64_t>(magnitude);
    const uint64_t mantissa = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const int binaryExponent = int(bits >> 52) - 1022; // magnitude in [2^(e-1), 2^e)
    const int shift = 53 - binaryExponent;             // 0 to 66
    // It has this many integer digits or one more.
    int point = int(std::floor((binaryExponent - 1) * 0.30102999566398120)) + 1;
    unsigned __int128 scaled = 0;
    uint64_t rounded = 0;
    for (;; ++point) {
        const int scale = significant - point;
        if (scale < 0 || scale > 19)
            return std::nullopt;
        scaled = static_cast<unsigned __int128>(mantissa) * powers[scale];
        rounded = uint64_t(scaled >> shift);
        if (rounded < powers[significant])
            break;
    }
    if (shift > 0) {
        const auto one = static_cast<unsigned __int128>(1);
        const unsigned __int128 rest = scaled & ((one << shift) - 1), half = one << (shift - 1);
        if (rest == half)
            return std::nullopt;
        if (rest > half)
            ++rounded;
    }
    return ScaledInteger{rounded, point - significant};
}

// RoundedInteger's digits.
std::optional<DecimalDigits> RoundedDigits(double magnitude, int significant) {
    const std::optional<ScaledInteger> rounded = RoundedInteger(magnitude, significant);
    if (!rounded)
        return std::nullopt;
    DecimalDigits d;
    d.Count =
        int(std::to_chars(d.Digits.data(), d.Digits.data() + d.Digits.size(), rounded->Digits).ptr -
            d.Digits.data());
    d.Point = rounded->Exponent + d.Count;
    return d;
}

// The value rounded to the given number of significant digits, trailing zeros possibly left
// out. Up to 15 digits, a normal value whose shortest exact form has no more digits than that
// is that form: half a double's spacing is smaller than half the spacing of 15-digit numbers,
// so the rounding lands on it. That form is much cheaper to find, and the rounding worked out
// with integers cheaper still.
DecimalDigits ToDigits(double magnitude, int significant) {
    if (const std::optional<DecimalDigits> rounded = RoundedDigits(magnitude, significant))
        return *rounded;
    char buffer[64];
    if (significant <= 15 && magnitude >= std::numeric_limits<double>::min()) {
        const auto shortest =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
        DecimalDigits d = ReadScientific(buffer, shortest.ptr);
        if (d.Count <= significant)
            return d;
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, significant - 1);
    return ReadScientific(buffer, result.ptr);
}

// Rounds to the digits before position Point + decimals; a first dropped digit of 5 or more
// rounds up in magnitude.
void RoundAt(DecimalDigits& d, int decimals) {
    const int keep = d.Point + decimals;
    if (keep >= d.Count)
        return;
    if (keep < 0) {
        d.Count = 0;
        return;
    }
    const bool up = d.Digits[keep] >= '5';
    d.Count = keep;
    if (!up)
        return;
    int i = keep - 1;
    for (; i >= 0 && d.Digits[i] == '9'; --i)
        d.Digits[i] = '0';
    if (i >= 0) {
        ++d.Digits[i];
    } else {
        std::copy_backward(d.Digits.begin(), d.Digits.begin() + d.Count,
                           d.Digits.begin() + d.Count + 1);
        d.Digits[0] = '1';
        ++d.Count;
        ++d.Point;
    }
}

// The digits of a magnitude below 1E9 in the fixed form with up to four decimals, rounded as
// RoundAt rounds its 18 significant digits, worked out from the exact binary value instead:
// the two agree unless the value lies within 1E-6 of a half at the last decimal (the 18 digits
// are off by less than 5E-10 there), which is left to the digits. The value times the scale
// is the exact sum of two products, the value being split at a float's precision.
std::optional<DecimalDigits> FixedDigits(double magnitude, int decimals) {
    static constexpr double scales[] = {1, 10, 100, 1000, 10000};
    if (decimals > 4 || !(magnitude * scales[decimals] < 1e9))
        return std::nullopt;
    const double scale = scales[decimals];
    const double high = double(float(magnitude));
    const double a = high * scale, b = (magnitude - high) * scale;
    const int64_t wholeA = int64_t(a);
    int64_t wholeB = int64_t(b);
    if (double(wholeB) > b)
        --wholeB;
    double fraction = (a - double(wholeA)) + (b - double(wholeB));
    int64_t scaled = wholeA + wholeB;
    if (fraction >= 1) {
        ++scaled;
        fraction -= 1;
    }
    if (std::fabs(fraction - 0.5) < 1e-6)
        return std::nullopt;
    if (fraction > 0.5)
        ++scaled;
    DecimalDigits d;
    if (scaled != 0)
        d.Count =
            int(std::to_chars(d.Digits.data(), d.Digits.data() + d.Digits.size(), scaled).ptr -
                d.Digits.data());
    d.Point = d.Count - decimals;
    return d;
}

// A formatted number assembled in place and made a string once.
class NumberText {
public:
    void Add(QChar c) { text_[size_++] = c.unicode(); }
    void Add(char c) { text_[size_++] = char16_t(c); }
    // The digits before the point ("0" when there are none), optionally with a separator
    // between groups of three.
    void AddInteger(const DecimalDigits& d, bool grouped = false, QChar separator = {}) {
        if (d.Point <= 0)
            return Add('0');
        for (int i = 0; i < d.Point; ++i) {
            if (grouped && i > 0 && (d.Point - i) % 3 == 0)
                Add(separator);
            Add(d.At(i));
        }
    }
    void AddDigits(const DecimalDigits& d, int from, int to) {
        for (int i = from; i < to; ++i)
            Add(d.At(i));
    }
    void AddExponent(int exponent) {
        char digits[8];
        const auto end = std::to_chars(digits, digits + sizeof digits, exponent).ptr;
        for (const char* c = digits; c != end; ++c)
            Add(*c);
    }
    QString Take() const { return QString(reinterpret_cast<const QChar*>(text_.data()), size_); }

private:
    // The longest text: a sign, the 309 integer digits of the largest double with 102 group
    // separators, the decimal separator and 18 decimals. Filled before it is read.
    std::array<char16_t, 448> text_;
    qsizetype size_ = 0;
};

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
    while (d.Count > 1 && d.Digits[d.Count - 1] == '0')
        --d.Count;
    const int exponent = d.Point - 1;
    NumberText text;
    if (value < 0)
        text.Add('-');
    if (exponent < precision && exponent >= -5) {
        text.AddInteger(d);
        if (d.Count > d.Point) {
            text.Add(fs.DecimalSeparator);
            text.AddDigits(d, d.Point, d.Count);
        }
        return text.Take();
    }
    text.Add(d.Digits[0]);
    if (d.Count > 1) {
        text.Add(fs.DecimalSeparator);
        text.AddDigits(d, 1, d.Count);
    }
    text.Add('E');
    text.AddExponent(exponent);
    return text.Take();
}

constexpr int FixedPrecision = 18;

// Fixed notation with the given decimals, optionally grouped by thousands, however large the
// value: the integer digits beyond the 18 significant ones are zeros.
QString FormatFixed(double value, int decimals, bool grouped, const FormatSettings& fs) {
    if (!std::isfinite(value))
        return NonFinite(value);
    decimals = std::clamp(decimals, 0, FixedPrecision);
    DecimalDigits d;
    if (const std::optional<DecimalDigits> fixed = FixedDigits(std::fabs(value), decimals)) {
        d = *fixed;
    } else {
        d = ToDigits(std::fabs(value), FixedPrecision);
        RoundAt(d, decimals);
    }
    const bool zero =
        std::all_of(d.Digits.begin(), d.Digits.begin() + d.Count, [](char c) { return c == '0'; });
    NumberText text;
    if (value < 0 && !zero)
        text.Add('-');
    text.AddInteger(d, grouped, fs.ThousandSeparator);
    if (decimals > 0) {
        text.Add(fs.DecimalSeparator);
        text.AddDigits(d, d.Point, d.Point + decimals);
    }
    return text.Take();
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The value of text[i, end) when it is [-|+]digits[<separator>digits] with at most 15 digits:
// the digits as an integer and the power of ten are exact doubles, so their quotient is the
// correctly rounded value std::from_chars reads. Nothing for any other text.
std::optional<double> ReadShortDecimal(const QString& text, qsizetype i, qsizetype end,
                                       const FormatSettings& fs) {
    static constexpr double powers[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = i < end && text[i] == u'-';
    if (i < end && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    int64_t digits = 0;
    int count = 0, decimals = 0;
    bool separator = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            if (++count > 15)
                return std::nullopt;
            digits = digits * 10 + (c.unicode() - u'0');
            decimals += separator ? 1 : 0;
        } else if (c == fs.DecimalSeparator && !separator) {
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || (separator && decimals == 0))
        return std::nullopt;
    const double magnitude = double(digits) / powers[decimals];
    return negative ? -magnitude : magnitude;
}

} // namespace

bool TryStrToFloat(const QString& text, double& value, const FormatSettings& fs) {
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && text[i] == u' ')
        ++i;
    while (end > i && text[end - 1] == u' ')
        --end;
    if (const std::optional<double> decimal = ReadShortDecimal(text, i, end, fs)) {
        value = *decimal;
        return true;
    }
    // Rebuilt in the form std::from_chars reads: [-]digits[.digits][e[-]digits], on the stack
    // for the usual lengths: every decimal item reads its value this way.
    QVarLengthArray<char, 64> ascii;
    if (i < end && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            ascii.append('-');
        ++i;
    }
    int mantissaDigits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++mantissaDigits)
        ascii.append(char(text[i].unicode()));
    if (i < end && text[i] == fs.DecimalSeparator) {
        ascii.append('.');
        for (++i; i < end && IsDigit(text[i]); ++i, ++mantissaDigits)
            ascii.append(char(text[i].unicode()));
    }
    if (mantissaDigits == 0)
        return false;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ascii.append('e');
        ++i;
        if (i < end && (text[i] == u'-' || text[i] == u'+'))
            ascii.append(char(text[i++].unicode()));
        if (i == end || !IsDigit(text[i]))
            return false;
        for (; i < end && IsDigit(text[i]); ++i)
            ascii.append(char(text[i].unicode()));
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
        throw EConvertError(
            QCoreApplication::translate("SysUtils", "'%1' is not a valid floating point value")
                .arg(text));
    return value;
}

QString FloatToStr(double value, const FormatSettings& fs) {
    return FormatGeneral(value, 15, fs);
}

QString FloatToStrGeneral(double value, int precision, const FormatSettings& fs) {
    return FormatGeneral(value, std::clamp(precision, 1, 17), fs);
}

std::optional<double> FloatToStrValue(double value, const FormatSettings& fs) {
    static constexpr double powers[] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char16_t separator = fs.DecimalSeparator.unicode();
    if (!std::isfinite(value) || (separator >= u'0' && separator <= u'9') || separator == u'-' ||
        separator == u'+' || separator == u'e' || separator == u'E' || separator == u' ')
        return std::nullopt;
    if (value == 0)
        return 0.0;
    // The text's value: at most 16 digits, exact as a double, times a power of ten.
    std::optional<ScaledInteger> text = RoundedInteger(std::fabs(value), 15);
    if (!text) {
        const DecimalDigits d = ToDigits(std::fabs(value), 15);
        text = ScaledInteger{0, d.Point - d.Count};
        for (int i = 0; i < d.Count; ++i)
            text->Digits = text->Digits * 10 + uint64_t(d.Digits[i] - '0');
    }
    const auto [digits, exponent] = *text;
    if (exponent < -22 || exponent > 22)
        return std::nullopt;
    // Both factors exact: one operation gives the nearest double, as reading the text does.
    const double magnitude =
        exponent < 0 ? double(digits) / powers[-exponent] : double(digits) * powers[exponent];
    return value < 0 ? -magnitude : magnitude;
}

QString FloatToStrFixed(double value, int decimals, const FormatSettings& fs) {
    return FormatFixed(value, decimals, false, fs);
}

std::string FloatToDecimalText(double value) {
    if (!std::isfinite(value) || value == 0)
        return "0";
    const DecimalDigits d = ToDigits(std::fabs(value), FixedPrecision);
    std::string text = value < 0 ? "-0." : "0.";
    text.append(d.Digits.data(), size_t(d.Count));
    text += 'E';
    text += std::to_string(d.Point);
    return text;
}

QString FormatNumber(double value, int decimals, const FormatSettings& fs) {
    return FormatFixed(value, decimals, true, fs);
}

int RoundHalfEven(double value) {
    // Well inside the range of int, adding and taking away 2^52 leaves the whole number the
    // processor rounds to, the nearest with halves to even: device coordinates are rounded
    // this way for every item.
    constexpr double wholeStep = 0x1p52; // the doubles from here on are whole numbers
    if (value >= 0 && value < 2147483647.0)
        return int((value + wholeStep) - wholeStep);
    if (value < 0 && value > -2147483647.0)
        return int((value - wholeStep) + wholeStep);
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5)
        rounded = 2.0 * std::round(value / 2.0);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw EConvertError(
            QCoreApplication::translate("SysUtils", "'%1' is not a valid integer value")
                .arg(FloatToStr(value)));
    return int(rounded);
}

} // namespace zr
