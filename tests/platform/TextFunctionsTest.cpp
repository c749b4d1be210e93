/*
 * Checks text and number functions whose results must not drift with the locale or the Unicode
 * library in use. The first tests cover upper-casing, comparison and trimming, including letters
 * whose Unicode capital would leave the single-byte code page. The others build FormatSettings
 * from a named locale and format numbers and dates, with the settings passed in or taken from the
 * current ones.
 */
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zr;

TEST(TextFunctions, UpperCasingAndComparison) {
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("räksmörgås line")), QStringLiteral("RÄKSMÖRGÅS LINE"));
    // UpperCase changes a to z and leaves ä, ö and å alone, unlike AnsiUpperCase above.
    EXPECT_EQ(UpperCase(QStringLiteral("räksmörgås line")), QStringLiteral("RäKSMöRGåS LINE"));
    EXPECT_TRUE(AnsiSameText(QStringLiteral("Åsa"), QStringLiteral("åSA")));
    EXPECT_FALSE(AnsiSameText(QStringLiteral("General"), QStringLiteral("General ")));
    EXPECT_EQ(AnsiCompareText(QStringLiteral("general"), QStringLiteral("GENERAL")), 0);
    EXPECT_LT(AnsiCompareText(QStringLiteral("abc"), QStringLiteral("ABD")), 0);
    EXPECT_GT(AnsiCompareText(QStringLiteral("b"), QStringLiteral("A")), 0);
    // The hyphen counts in the comparison, where a word-wise sort order might skip it.
    EXPECT_NE(AnsiCompareText(QStringLiteral("a-b"), QStringLiteral("ab")), 0);
}

// Upper-casing keeps the length and keeps a text of the single-byte code page in it.
TEST(TextFunctions, AnsiUpperCaseStaysInTheCodePage) {
    // Moving letters by a fixed distance would not do: ÷ at F7 lies 20 hex above × at D7, just as
    // à lies above À, yet it must stay.
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"straße", "STRAßE"},               // no one-letter capital
        {"10 µm", "10 µM"},                 // its capital is Greek
        {"ÿ œ š ž", "Ÿ Œ Š Ž"},             // capitals at 0x80 to 0x9F
        {"àéîõü æøþ ð ÷", "ÀÉÎÕÜ ÆØÞ Ð ÷"}, // ÷ is no letter
        {"ƒ ª º ¹", "ƒ ª º ¹"},             // no capitals in the code page
        {"ǆ σ ж", "Ǆ Σ Ж"},                 // outside it: one-letter capitals
        {"ŉ ﬀ", "ŉ ﬀ"},                     // outside it, with no one-letter capital
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnsiUpperCase(QString::fromUtf8(c.text)), QString::fromUtf8(c.upper)) << c.text;
}

TEST(TextFunctions, TrimRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(Trim(QStringLiteral(" \t\r\n abc d\x01 \x1f")), QStringLiteral("abc d"));
    EXPECT_EQ(Trim(QStringLiteral("  ")), QString());
    EXPECT_EQ(Trim(QString()), QString());
    // The no-break space U+00A0 is above the ordinary blank in code order and is kept. Blanks
    // inside a text, as in "abc d", stay as well.
    EXPECT_EQ(Trim(QStringLiteral("\u00a0x\u00a0")), QStringLiteral("\u00a0x\u00a0"));
}

TEST(FormatSettings, ComeFromTheNamedLocale) {
    struct Row {
        const char* name;
        QChar decimal;
        QChar thousands;
        const char* shortDate;
        const char* longTime;
    };
    const Row rows[] = {
        {"sv_SE", u',', u'\u00a0', "yyyy-MM-dd", "HH:mm:ss"},
        {"en_US", u'.', u',', "M/d/yyyy", "h:mm:ss AP"},
        {"de_DE", u',', u'.', "dd.MM.yyyy", "HH:mm:ss"},
        {"C", u'.', u',', "yyyy-MM-dd", "HH:mm:ss"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FormatSettings fs = FormatSettings::FromLocale(QString::fromUtf8(row.name));
        EXPECT_EQ(fs.DecimalSeparator, row.decimal);
        EXPECT_EQ(fs.ThousandSeparator, row.thousands);
        EXPECT_EQ(fs.ShortDateFormat, QString::fromUtf8(row.shortDate));
        EXPECT_EQ(fs.LongTimeFormat, QString::fromUtf8(row.longTime));
    }
    // An unknown name must throw. QLocale by itself would settle for the C locale, and the wrong
    // formats would go unnoticed.
    EXPECT_THROW(FormatSettings::FromLocale(QStringLiteral("qq_ZZ")), Exception);
}

TEST(FormatSettings, NumbersUseTheAsciiMinusInEveryLocale) {
    const FormatSettings sv = FormatSettings::FromLocale(QStringLiteral("sv_SE"));
    // Swedish locale data may use the sign U+2212 for minus, which other programs might not read
    // as a number, so the plain hyphen is expected. The thousands separator is still the locale's
    // no-break space.
    EXPECT_EQ(FloatToStr(-1.5, sv), QStringLiteral("-1,5"));
    EXPECT_EQ(FormatNumber(-1234.5, 2, sv), QStringLiteral("-1\u00a0234,50"));
    // The whole part counts days from 1899-12-30, so 45351 is 2024-02-29, and the fraction .5 is
    // noon.
    EXPECT_EQ(DateTimeToStr(45351.5, sv), QStringLiteral("2024-02-29 12:00:00"));
}

TEST(FormatSettings, TheCurrentSettingsAreUsedByDefault) {
    // The current settings are shared, so they are put back at the end; otherwise later tests in
    // the same process would format in German.
    const FormatSettings saved = CurrentFormatSettings();
    SetCurrentFormatSettings(FormatSettings::FromLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(FloatToStr(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(StrToFloat(QStringLiteral("2,5")), 2.5);
    EXPECT_EQ(DateToStr(45351), QStringLiteral("29.02.2024"));
    SetCurrentFormatSettings(saved);
}
