/*
 * Pins down how numbers are read from text and written to it, mostly by tables of inputs and exact
 * results. The reading tests come first, then the general format of FloatToStr, then
 * FloatToStrValue, which must agree bit for bit with writing a value and reading it back, and last
 * the fixed formats and RoundHalfEven. Swedish and Point supply the two sets of separators, so a
 * table can show that a text valid under one is refused under the other. The tests share no
 * changing state.
 */
#include "platform/Exception.h"
#include "platform/SysUtils.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using namespace zr;

namespace {

// The thousands separator is an ordinary space, not a no-break space, and the expected texts of
// the FormatNumber tests contain the same character.
FormatSettings Swedish() {
    FormatSettings fs;
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u' ';
    return fs;
}

const FormatSettings Point; // "." and ","

} // namespace

// Leading spaces are accepted, but not trailing ones or a tab. Decimal text must fit an int, while
// hexadecimal may fill 32 bits and is taken as two's complement: $FFFFFFFF gives -1, and
// $100000000, one bit longer, is refused. A sign may stand before the hex prefix, so -$10 is -16.
TEST(IntegerReading, AcceptsOnlyTheIntegerForms) {
    struct Row {
        const char* text;
        std::optional<int> value;
    };
    const Row rows[] = {
        {"12", 12},
        {"  12", 12},
        {"-12", -12},
        {"+7", 7},
        {"$1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt},
        {"12 ", std::nullopt},
        {"1 2", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"1.0", std::nullopt},
        {"12abc", std::nullopt},
        {"\t12", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // No row expects -777, so finding it afterwards shows that a failed read did not touch the
        // variable.
        int value = -777;
        EXPECT_EQ(TryStrToInt(QString::fromUtf8(row.text), value), row.value.has_value());
        if (row.value) {
            EXPECT_EQ(value, *row.value);
        } else {
            EXPECT_EQ(value, -777) << "a failed read leaves the value";
        }
        // The default 5 is no row's value either, so a default returned for a valid text would be
        // noticed.
        EXPECT_EQ(StrToIntDef(QString::fromUtf8(row.text), 5), row.value.value_or(5));
    }
}

TEST(IntegerReading, StrToIntNamesTheTextInItsError) {
    try {
        StrToInt(QStringLiteral("12x"));
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'12x' is not a valid integer value"));
    }
}

// Unlike the integer forms, floats may have spaces on both sides. Digits may be absent before or
// after the separator but not on both sides, and an exponent needs digits. Thousands separators
// are refused even when they match the settings, as in "1 234,5". The words inf and nan are no
// numbers here, and 1e999 is too large for a double.
TEST(FloatReading, UsesTheDecimalSeparatorOfTheSettings) {
    struct Row {
        const char* text;
        bool swedish;
        std::optional<double> value;
    };
    const Row rows[] = {
        {"1234,5", true, 1234.5},
        {"1234.5", true, std::nullopt},
        {"1234.5", false, 1234.5},
        {"1234,5", false, std::nullopt},
        {" -1,5 ", true, -1.5},
        {"+2", true, 2},
        {",5", true, 0.5},
        {"5,", true, 5},
        {"1E3", false, 1000},
        {"1,5e-2", true, 0.015},
        {"2e+2", false, 200},
        {"1 234,5", true, std::nullopt},
        {"1,234.5", false, std::nullopt},
        {"", false, std::nullopt},
        {"  ", false, std::nullopt},
        {".", false, std::nullopt},
        {"e5", false, std::nullopt},
        {"1e", false, std::nullopt},
        {"1e+", false, std::nullopt},
        {"abc", false, std::nullopt},
        {"inf", false, std::nullopt},
        {"nan", false, std::nullopt},
        {"1e999", false, std::nullopt},
        {"--1", false, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        double value = -777;
        // Compares only success or failure at first; what the variable holds after a failed read
        // is not checked here, unlike for integers.
        EXPECT_EQ(
            TryStrToFloat(QString::fromUtf8(row.text), value, row.swedish ? Swedish() : Point),
            row.value.has_value());
        if (row.value) {
            EXPECT_DOUBLE_EQ(value, *row.value);
        }
    }
    try {
        // The comma is the thousands separator of these settings, yet it is refused like any other
        // stray character.
        StrToFloat(QStringLiteral("1,5"), Point);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'1,5' is not a valid floating point value"));
    }
}

// Short decimals and long ones are read by different paths; both give the nearest double.
TEST(TryStrToFloat, ReadsTheNearestDouble) {
    // The tie is 2^53 + 1, halfway between the doubles ...992 and ...994; the one with the even
    // significand is ...992. The last two rows have 17 significant digits, more than the short
    // decimals above them.
    const std::pair<const char*, double> rows[] = {
        {"0,1", 0.1},
        {"2326,69", 2326.69},
        {"-835,86", -835.86},
        {"0,000000000000001", 1e-15},
        {"999999999999999", 999999999999999.0},
        {"9007199254740993", 9007199254740992.0}, // a tie between doubles: to even
        {"1234567890,1234567", 1234567890.1234567},
        {"0,30000000000000004", 0.30000000000000004},
    };
    for (const auto& [text, expected] : rows) {
        SCOPED_TRACE(text);
        double value = -777;
        ASSERT_TRUE(TryStrToFloat(QString::fromUtf8(text), value, Swedish()));
        // Exact equality on purpose: EXPECT_DOUBLE_EQ would accept a neighbouring double and miss
        // a reader that rounds wrongly.
        EXPECT_EQ(value, expected);
    }
    double zero = 0;
    ASSERT_TRUE(TryStrToFloat(QStringLiteral("-0"), zero, Swedish()));
    // Zero and minus zero compare equal, so the sign has to be asked for separately.
    EXPECT_TRUE(std::signbit(zero));
}

// Values are rounded to 15 significant digits and trailing zeros dropped, so 0.1 + 0.2 becomes
// 0,3. Plain notation runs from 0,00001 up to below 1E15; outside that range the exponent form is
// used, without a plus sign or padding zeros. The range is judged after rounding, and
// 99999.99999999999 carries over to 100000. Zeros after the separator do not count as significant
// digits. Minus zero loses its sign.
TEST(FloatToStr, WritesFifteenSignificantDigitsInTheGeneralForm) {
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-2.5, "-2,5"},
        {1234.5, "1234,5"},
        {0.1, "0,1"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456789012345.0, "123456789012345"},
        {100000000000000.5, "100000000000000"}, // exact halves at the last digit: to even
        {100000000000001.5, "100000000000002"},
        {123.4567890123455, "123,456789012345"}, // just below a half
        {0.1 + 0.7, "0,8"},
        {99999.99999999999, "100000"}, // rounds up to the next power of ten
        {0.00012345678901234567, "0,000123456789012346"},
        {1e15, "1E15"},
        {1234567890123456.0, "1,23456789012346E15"},
        {0.00001, "0,00001"},
        {0.0000123, "0,0000123"},
        {0.000001, "1E-6"},
        {-1.5e-7, "-1,5E-7"},
        {1e100, "1E100"},
        {5e-324, "4,94065645841247E-324"}, // subnormal: fewer digits than it has
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::nan(""), "NAN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FloatToStr(row.value, Swedish()), QString::fromUtf8(row.text));
    }
}

// Half a unit in the 15th digit is a relative error of at most 5e-15, so 1e-14 leaves room for it.
// One third reads back as 0.333333333333333, about 1e-15 of its value too low, and exact equality
// would fail.
TEST(FloatToStr, ReadsBackWhatItWrites) {
    for (double value : {1.0 / 3, -1234.5678, 1e-7, 6.02214076e23, 2147483647.0}) {
        const double back = StrToFloat(FloatToStr(value, Swedish()), Swedish());
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << value;
    }
}

// FloatToStrValue stands in for reading FloatToStr's text back: the same double, bit for bit,
// on the values of the general format's table and on values with more digits than the text.
TEST(FloatToStrValue, IsWhatFloatToStrsTextReadsAs) {
    const double values[] = {0,
                             -0.0,
                             1,
                             -2.5,
                             -835.86,
                             0.1 + 0.2,
                             1.0 / 3,
                             -2.0 / 3,
                             100000000000000.5,
                             100000000000001.5,
                             123.4567890123455,
                             99999.99999999999,
                             0.00012345678901234567,
                             1e15,
                             1234567890123456.0,
                             1e22,
                             9.87654321e21,
                             0.0000123,
                             -1.5e-7,
                             123456789.123456789,
                             9007199254740993.0,
                             0.30000000000000004};
    // The chosen values come first and 40000 generated ones follow, two from each round of the
    // loop.
    std::vector<double> all(std::begin(values), std::end(values));
    uint64_t state = 20240601; // splitmix64: amounts in cents, and values of any magnitude
    // The seed is fixed, so a failing run can be repeated. The multiplications wrap around, which
    // is defined for unsigned integers.
    auto next = [&state] {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    for (int i = 0; i < 20000; ++i) {
        // The remainder runs from 0 to 2000000, giving -5000.00 to 15000.00. The cast to a signed
        // type must come before the subtraction, or amounts below zero would wrap to huge ones.
        all.push_back(double(int64_t(next() % 2000001) - 500000) / 100.0);
        // The shift leaves 53 bits, which a double holds exactly, and the scaling by 2^-100 to
        // 2^39 reaches from tiny fractions to about 5e27.
        all.push_back(std::ldexp(double(next() >> 11), int(next() % 140) - 100));
    }
    for (const FormatSettings& fs : {Point, Swedish()})
        for (double value : all) {
            // No value means the caller has to go through the text, so there is nothing to
            // compare. That an ordinary number does get a value is checked in the next test.
            const std::optional<double> known = FloatToStrValue(value, fs);
            if (!known)
                continue;
            double read = -777;
            ASSERT_TRUE(TryStrToFloat(FloatToStr(value, fs), read, fs)) << value;
            // Comparing bits tells zero from minus zero: -0.0 is written as "0", which reads as
            // plain zero, so the shortcut must return plain zero too.
            ASSERT_EQ(std::bit_cast<uint64_t>(*known), std::bit_cast<uint64_t>(read)) << value;
        }
}

// Nothing where the text would not read as a plain decimal: not finite, digits far from the
// point, or a separator that reads as part of a number.
TEST(FloatToStrValue, LeavesOtherValuesToTheText) {
    for (double value : {std::numeric_limits<double>::infinity(), std::nan(""), 1e100, 5e-324,
                         1.2345678901234e-10})
        EXPECT_FALSE(FloatToStrValue(value, Point)) << value;
    // An empty optional is unequal to any number, so this also proves that a plain decimal is
    // answered.
    EXPECT_EQ(FloatToStrValue(1234.5, Point), 1234.5);
    // With 'e' as separator 1234.5 would become "1234e5", a number with an exponent, and with '5'
    // it would become "123455". A value equal to the original would then disagree with the text.
    for (char16_t separator : {u'5', u'-', u'+', u'e', u'E', u' '}) {
        FormatSettings fs;
        fs.DecimalSeparator = QChar(separator);
        EXPECT_FALSE(FloatToStrValue(1234.5, fs)) << char(separator);
    }
}

// The value rounded is the exact one the double holds, not the decimal typed. 0.125 is a true half
// and goes to 0,13; 9.995 is stored slightly below the half and gives 9,99, while 0.05 is stored
// slightly above and gives 0,1. The sign is settled after rounding, so -0.001 at two decimals is
// 0,00. From 18 integer digits on, zeros stand for what lies beyond the 18th significant digit.
TEST(FixedFormats, RoundHalvesAwayFromZeroAndNeverWriteMinusZero) {
    struct Row {
        double value;
        int decimals;
        const char* fixed;
        const char* number;
    };
    const Row rows[] = {
        {1234.5, 2, "1234,50", "1 234,50"},
        {0, 2, "0,00", "0,00"},
        {0.125, 2, "0,13", "0,13"},
        {-0.125, 2, "-0,13", "-0,13"},
        {2.5, 0, "3", "3"},
        {-2.5, 0, "-3", "-3"},
        {0.5, 0, "1", "1"},
        {0.05, 1, "0,1", "0,1"},
        {9.995, 2, "9,99", "9,99"},  // the double lies below the half
        {1.005, 2, "1,00", "1,00"},  // likewise
        {-0.001, 2, "0,00", "0,00"}, // rounds to zero: no sign
        {-0.0, 0, "0", "0"},
        {999.999, 2, "1000,00", "1 000,00"},
        {-1234567.891, 1, "-1234567,9", "-1 234 567,9"},
        {100, 0, "100", "100"},
        {1000, 0, "1000", "1 000"},
        {123456, 4, "123456,0000", "123 456,0000"},
        {1e-30, 2, "0,00", "0,00"},
        {0.1 + 0.2, 18, "0,300000000000000044", "0,300000000000000044"},
        {1.5, -3, "2", "2"}, // negative decimals count as none
        {-835.86, 2, "-835,86", "-835,86"},
        {2.675, 2, "2,67", "2,67"}, // within a hair of the half, below it
        {4.35, 1, "4,3", "4,3"},
        {999999999.5, 0, "1000000000", "1 000 000 000"},
        {12345678.125, 2, "12345678,13", "12 345 678,13"},
        // 18 digits and more: fixed, beyond the 18 significant digits of the double in zeros
        {123456789012345678.0, 0, "123456789012345680", "123 456 789 012 345 680"},
        {999999999999999999.0, 2, "1000000000000000000,00", "1 000 000 000 000 000 000,00"},
        {-1e18, 4, "-1000000000000000000,0000", "-1 000 000 000 000 000 000,0000"},
        {1e20, 2, "100000000000000000000,00", "100 000 000 000 000 000 000,00"},
        {1.2345678901234567e25, 0, "12345678901234566100000000",
         "12 345 678 901 234 566 100 000 000"},
        {-9.87654321e21, 2, "-9876543209999999960000,00", "-9 876 543 209 999 999 960 000,00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fixed);
        EXPECT_EQ(FloatToStrFixed(row.value, row.decimals, Swedish()),
                  QString::fromUtf8(row.fixed));
        // The same row serves both functions: FormatNumber must give the same digits, with the
        // thousands separator added in groups of three from the decimal separator leftwards.
        EXPECT_EQ(FormatNumber(row.value, row.decimals, Swedish()), QString::fromUtf8(row.number));
    }
    EXPECT_EQ(FormatNumber(1234567.5, 2, Point), QStringLiteral("1,234,567.50"));
}

// The integer part of 18 digits and more goes on in zeros after the 18 significant digits;
// no exponent form, however large the value.
TEST(FixedFormats, LargestValuesStayFixed) {
    const QString largest = FloatToStrFixed(1.7976931348623157e308, 4, Point);
    // The largest double has 309 integer digits: 18 significant ones and 291 zeros.
    EXPECT_EQ(largest, QStringLiteral("179769313486231571") + QString(291, u'0') + ".0000");
    // Counts the sign, 309 digits, 102 thousands separators, the decimal separator and four
    // decimals, 417 characters. The separators are 102 because the 309 digits form 103 groups of
    // three.
    EXPECT_EQ(FormatNumber(-1.7976931348623157e308, 4, Point).size(), 1 + 309 + 102 + 1 + 4);
}

// Adding 0.5 and cutting off would fail on 0.49999999999999994, the largest double below a half,
// because that sum rounds up to 1. Near the limits the result decides: -2147483647.5 goes to the
// even -2147483648, which still fits an int. That number is written as -2147483647 - 1 because
// 2147483648 alone is no int literal.
TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    struct Row {
        double value;
        int rounded;
    };
    const Row rows[] = {{0.5, 0},
                        {1.5, 2},
                        {2.5, 2},
                        {-0.5, 0},
                        {-1.5, -2},
                        {-2.5, -2},
                        {2.4999, 2},
                        {2.5001, 3},
                        {3.5, 4},
                        {-3.5, -4},
                        {0.49999999999999994, 0},
                        {-0.49999999999999994, 0},
                        {1e-300, 0},
                        {2147483646.5, 2147483646},
                        {2147483646.7, 2147483647},
                        {-2147483647.5, -2147483647 - 1},
                        {-2147483646.5, -2147483646},
                        {-2147483648.0, -2147483647 - 1},
                        {2147483647.0, 2147483647}};
    for (const Row& row : rows)
        EXPECT_EQ(RoundHalfEven(row.value), row.rounded) << row.value;
    // 2147483647.5 would round to the even 2147483648, one more than an int can hold, so it has to
    // throw although the value before rounding is just half above the limit.
    for (double bad :
         {2147483647.5, -2147483649.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(RoundHalfEven(bad), EConvertError) << bad;
}
