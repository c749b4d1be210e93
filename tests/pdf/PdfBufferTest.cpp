/*
 * Checks the exact bytes a PdfBuffer holds after writing numbers, literal strings and text
 * strings. Each number gets a fresh buffer, while the escaping test also writes twice into one
 * buffer to show that calls append.
 */
#include "platform/pdf/PdfBuffer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zr::pdf {
namespace {

TEST(PdfBuffer, WritesDecimalsWithoutExponentOrTrailingZeros) {
    struct Case {
        double value;
        int places;
        const char* text;
    } cases[] = {
        {0, 3, "0"},
        {1.5, 3, "1.5"},
        {-2.25, 2, "-2.25"},
        {0.0004, 3, "0"},
        {-0.0004, 3, "0"},
        {0.12, 6, "0.12"},
        {841.92, 3, "841.92"},
        {1e-7, 6, "0"},
        {123456789.125, 2, "123456789.13"},
        {0.05, 2, "0.05"},
        {-0.999, 2, "-1"},
        // Half-way cases round away from zero; the largest double below 0.5 does not.
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {0.49999999999999994, 0, "0"},
        {-0.49999999999999994, 0, "0"},
        {4503599627370495.5, 0, "0"}, // beyond the range written: 0
        {999999999999.5, 0, "1000000000000"},
        {std::nan(""), 2, "0"},
        {std::numeric_limits<double>::infinity(), 2, "0"},
    };
    for (const Case& c : cases) {
        PdfBuffer b;
        b.Decimal(c.value, c.places);
        EXPECT_EQ(b.Bytes(), c.text) << c.value;
    }
}

TEST(PdfBuffer, EscapesLiteralStrings) {
    PdfBuffer b;
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and the g after it, which a plain C string would cut off.
    // The zero byte is written raw; parentheses, backslash and line ends get a backslash.
    b.LiteralString("a(b)c\\d\re\nf\0g"s);
    EXPECT_EQ(b.Bytes(), "(a\\(b\\)c\\\\d\\re\\nf\0g)"s);
    PdfBuffer edges;
    edges.LiteralString("((plain))"s);
    edges.LiteralString(""s);
    EXPECT_EQ(edges.Bytes(), "(\\(\\(plain\\)\\))()"s);
}

// ASCII text becomes an escaped literal string. One character beyond it turns the whole text into
// hexadecimal UTF-16, big-endian after the mark FEFF: å is 00E5 and the euro sign 20AC.
TEST(PdfBuffer, WritesTextStringsAsAsciiOrUtf16) {
    PdfBuffer ascii, swedish;
    ascii.TextString(u"Lista (1)");
    swedish.TextString(u"Så €");
    EXPECT_EQ(ascii.Bytes(), "(Lista \\(1\\))");
    EXPECT_EQ(swedish.Bytes(), "<FEFF005300E5002020AC>");
}

} // namespace
} // namespace zr::pdf
