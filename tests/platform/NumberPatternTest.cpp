/*
 * Formats doubles through TNumberPattern and compares the text, the sign flag and the error with
 * what is expected. Fixed rows pin down the locale's separators, percent, currency and sections,
 * while a second test takes FormatNumber as the measure instead of literal texts. The last test
 * covers construction, where a malformed pattern has to throw before anything is formatted.
 */
#include "platform/NumberPattern.h"
#include "platform/Exception.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zr;

namespace {

// Qualifies the sv_SE rows: groups are parted by U+00A0, and an ordinary space in the expected
// text would compare unequal.
const QString nbsp = QString(QChar(0xA0));

QString Printed(const char* locale, const QString& pattern, double value) {
    return TNumberPattern(pattern, FormatSettings::FromLocale(locale)).Format(value).Text;
}

} // namespace

TEST(NumberPattern, PatternsByLocale) {
    // A percent sign scales by 100, so 0.033 prints as 3.3. The section after a semicolon serves
    // negative values and brings its own marks: -12.5 becomes (12.50) with no minus, while 12.5
    // takes the first section.
    const struct {
        const char* locale;
        QString pattern;
        double value;
        QString printed;
    } rows[] = {
        {"en_US", "#,##0.00", 2297200.86, "2,297,200.86"},
        {"sv_SE", "#,##0.00", 2297200.86, "2" + nbsp + "297" + nbsp + "200,86"},
        {"de_DE", "#,##0.00", 2297200.86, "2.297.200,86"},
        {"en_US", "0.0 %", 0.033, "3.3 %"},
        {"sv_SE", "0.0 %", 0.033, "3,3 %"},
        {"de_DE", "0.0 %", 0.0335, "3,4 %"},
        {"en_US", "#,##0.00 ¤", 1234.5, "1,234.50 $"},
        {"sv_SE", "#,##0.00 ¤", 1234.5, "1" + nbsp + "234,50 kr"},
        {"de_DE", "#,##0.00 ¤", 1234.5, "1.234,50 €"},
        {"ja_JP", "#,##0.00 ¤", 1234.5, "1,235 ￥"}, // the currency's decimals
        {"en_US", "#,##0.00;(#,##0.00)", -12.5, "(12.50)"},
        {"sv_SE", "#,##0.00;(#,##0.00)", 12.5, "12,50"},
        {"sv_SE", "#,##0.00", -2.675, "-2,67"}, // "-", not U+2212; the double is below -2.675
        {"sv_SE", "#,##0.00", -0.001, "0,00"},  // no sign on zero
        {"en_US", "0", 2.5, "3"},               // halves away from zero
        {"en_US", "0.#", 12, "12"},
        {"C", "#,##0.00", 1234.5, "1,234.50"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Printed(row.locale, row.pattern, row.value), row.printed)
            << row.locale << " " << row.pattern.toStdString() << " " << row.value;
}

TEST(NumberPattern, GroupedTwoDecimalsPrintAsTheNumberFormat) {
    // Mixes ties a double holds exactly, such as 0.125, with decimals it can only approximate,
    // such as 2.675. 9007199254740993 is 2^53 + 1 and is stored as its even neighbour
    // 9007199254740992; from there on doubles have no fraction left to round.
    const double values[] = {0,
                             2.675,
                             -2.675,
                             0.005,
                             -0.005,
                             0.015,
                             1.005,
                             0.125,
                             -0.125,
                             1234.565,
                             999999.995,
                             -999.995,
                             2297200.86,
                             123456789012.345,
                             1e15 + 0.5,
                             9007199254740993.0,
                             1e20,
                             -1.5e22,
                             12345678.9051,
                             4.35};
    for (const char* locale : {"en_US", "sv_SE", "de_DE", "ar_EG", "fa_IR"}) {
        const FormatSettings fs = FormatSettings::FromLocale(locale);
        // One pattern object serves 60 calls per locale (20 values, three doubles each), so a
        // result must not depend on the call before it.
        const TNumberPattern pattern(QStringLiteral("#,##0.00"), fs);
        // The neighbouring doubles put a number just below and just above each value, where a
        // rounding done on an inexact product would part from FormatNumber.
        for (const double value : values)
            for (const double v :
                 {value, std::nextafter(value, -INFINITY), std::nextafter(value, INFINITY)})
                EXPECT_EQ(pattern.Format(v).Text, FormatNumber(v, 2, fs))
                    << locale << " " << FloatToDecimalText(v);
    }
}

TEST(NumberPattern, NegativeIsBelowZeroAfterRounding) {
    const TNumberPattern pattern(QStringLiteral("#,##0.00;(#,##0.00)"), FormatSettings{});
    // At two decimals -0.005 rounds to -0.01 and is negative; -0.004 rounds to zero, so the flag
    // is false although the input is below zero.
    EXPECT_TRUE(pattern.Format(-0.005).Negative);
    EXPECT_FALSE(pattern.Format(-0.004).Negative);
    EXPECT_FALSE(pattern.Format(0).Negative);
    EXPECT_FALSE(pattern.Format(3).Negative);
}

TEST(NumberPattern, RefusedPatternsNameThemselves) {
    // In turn: a second decimal point, a third section and a second exponent.
    for (const QString& pattern :
         {QStringLiteral("0.0.0"), QStringLiteral("#,##0.00;;"), QStringLiteral("0E0E0")}) {
        try {
            TNumberPattern(pattern, FormatSettings{});
            // Reached only when the constructor accepted the pattern.
            ADD_FAILURE() << pattern.toStdString();
        } catch (const EConvertError& error) {
            // Only the start of the message is compared; the reason after the colon may be worded
            // freely.
            EXPECT_TRUE(error.Message().startsWith("'" + pattern + "' is no number pattern: "))
                << error.Message().toStdString();
        }
    }
}
