/*
 * Prints numbers by an ICU pattern. The constructor combines the locale's symbols with the
 * settings' separators, has ICU parse the pattern and keeps the resulting formatter; Format then
 * feeds it decimal text and reads back both the printed text and the sign. ICU calls share one
 * status and do nothing once it holds a failure, so a single check after several calls reports the
 * first error, which is raised as EConvertError.
 */
#include "NumberPattern.h"

#include "Exception.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numberformatter.h>

namespace zr {

namespace {

// The length is passed because a view need not end in a null, as with the one-character separators
// below.
icu::UnicodeString Unicode(QStringView text) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString FromUnicode(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// The locale's symbols with the settings' separators, a plain minus and the digits 0 to 9
// (the settings' own, in locales whose ICU digits are others, such as ar_EG).
icu::DecimalFormatSymbols Symbols(const FormatSettings& fs, UErrorCode& status) {
    const icu::Locale locale = fs.LocaleName.isEmpty()
                                   ? icu::Locale::getRoot()
                                   : icu::Locale(fs.LocaleName.toLatin1().constData());
    icu::DecimalFormatSymbols symbols(locale, status);
    using S = icu::DecimalFormatSymbols;
    const icu::UnicodeString decimal = Unicode(QStringView(&fs.DecimalSeparator, 1));
    const icu::UnicodeString thousands = Unicode(QStringView(&fs.ThousandSeparator, 1));
    symbols.setSymbol(S::kDecimalSeparatorSymbol, decimal);
    // Patterns with a currency sign take the monetary separators instead of the plain ones, so
    // both pairs are set, or "#,##0.00 ¤" would ignore the settings.
    symbols.setSymbol(S::kMonetarySeparatorSymbol, decimal);
    symbols.setSymbol(S::kGroupingSeparatorSymbol, thousands);
    symbols.setSymbol(S::kMonetaryGroupingSeparatorSymbol, thousands);
    symbols.setSymbol(S::kMinusSignSymbol, icu::UnicodeString(u"-"));
    symbols.setSymbol(S::kZeroDigitSymbol, icu::UnicodeString(u"0")); // sets 1 to 9 after it
    return symbols;
}

// ICU's reason for refusing a pattern, in words where it has one of the usual ones.
QString Reason(UErrorCode status) {
    switch (status) {
    case U_UNQUOTED_SPECIAL:
        return QCoreApplication::translate("SysUtils",
                                           "a special character in the wrong place (quote it)");
    case U_MULTIPLE_DECIMAL_SEPARATORS:
        return QCoreApplication::translate("SysUtils", "more than one decimal separator");
    case U_MULTIPLE_EXPONENTIAL_SYMBOLS:
    case U_MALFORMED_EXPONENTIAL_PATTERN:
        return QCoreApplication::translate("SysUtils", "a malformed exponent");
    case U_MULTIPLE_PERCENT_SYMBOLS:
        return QCoreApplication::translate("SysUtils", "more than one percent sign");
    case U_MULTIPLE_PERMILL_SYMBOLS:
        return QCoreApplication::translate("SysUtils", "more than one per mille sign");
    case U_MULTIPLE_PAD_SPECIFIERS:
    case U_ILLEGAL_PAD_POSITION:
        return QCoreApplication::translate("SysUtils", "a misplaced padding");
    default:
        return QString::fromLatin1(u_errorName(status));
    }
}

} // namespace

// Defined here so that the ICU headers stay out of NumberPattern.h.
struct TNumberPattern::Formatter {
    icu::number::LocalizedNumberFormatter Numbers;
};

TNumberPattern::TNumberPattern(const QString& pattern, const FormatSettings& fs) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols = Symbols(fs, status);
    if (U_SUCCESS(status)) {
        icu::DecimalFormat format(Unicode(pattern), symbols, status);
        if (U_SUCCESS(status)) {
            // ICU's default rounds halves to the even digit: under "0.00" the decimal 0.125 would
            // give 0.12, where this mode gives 0.13, and -0.13 for -0.125.
            format.setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
            // The pointer belongs to format, which ends with this block; sign() returns a
            // formatter of its own, and that is what is kept. UNUM_SIGN_NEGATIVE leaves the minus
            // off a zero, so -0.004 under "0.00" prints "0.00".
            const icu::number::LocalizedNumberFormatter* numbers = format.toNumberFormatter(status);
            if (U_SUCCESS(status)) {
                formatter_ =
                    std::make_unique<Formatter>(Formatter{numbers->sign(UNUM_SIGN_NEGATIVE)});
                return;
            }
        }
    }
    throw EConvertError(QCoreApplication::translate("SysUtils", "'%1' is no number pattern: %2")
                            .arg(pattern, Reason(status)));
}

// Defaulted here, where Formatter is complete, since unique_ptr must be able to delete it. A
// moved-from pattern has no formatter, so Format must not be called on it.
TNumberPattern::~TNumberPattern() = default;
TNumberPattern::TNumberPattern(TNumberPattern&&) noexcept = default;
TNumberPattern& TNumberPattern::operator=(TNumberPattern&&) noexcept = default;

TNumberPattern::Printed TNumberPattern::Format(double value) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::string decimal = FloatToDecimalText(value);
    const icu::number::FormattedNumber formatted =
        formatter_->Numbers.formatDecimal(icu::StringPiece(decimal), status);
    Printed printed;
    printed.Text = FromUnicode(formatted.toTempString(status));
    // The sign is read from the rounded number, as the text may not show it: "#,##0.00;(#,##0.00)"
    // prints -1.5 as "(1.50)", without a minus.
    const std::string rounded = formatted.toDecimalNumber<std::string>(status);
    printed.Negative = !rounded.empty() && rounded.front() == '-';
    if (U_FAILURE(status))
        throw EConvertError(
            QCoreApplication::translate("SysUtils", "%1 does not print: %2")
                .arg(QString::fromStdString(decimal), QString::fromLatin1(u_errorName(status))));
    return printed;
}

} // namespace zr
