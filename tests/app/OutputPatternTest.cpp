/*
 * Checks how an output pattern and the values of a row give a path, how a value is made fit to be
 * one file name, and when a pattern means one document for all runs.
 */
#include "app/OutputPattern.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

TEST(OutputPattern, ValuesBecomeSafeFileNames) {
    const QString long300(300, u'x');
    // Names are cut at 200 bytes, not characters, so 100 of these two-byte letters remain.
    const QString wide(150, u'ö'); // 300 bytes of UTF-8
    const struct {
        QString value, name;
    } cases[] = {
        {"Anna", "Anna"},
        {"../../etc/passwd", "_._.._etc_passwd"},
        {"a/b\\c", "a_b_c"},
        {"C:*?\"<>|", "C_______"},
        {"two\nlines\ttab\x7f", "two_lines_tab_"},
        {".hidden", "_hidden"},
        {"..", "__"},
        {"", "_"},
        {"CON", "CON_"},
        {"nul.txt", "nul_.txt"},
        {"Com1", "Com1_"},
        {"LPT9.x.y", "LPT9_.x.y"},
        {"CONSOLE", "CONSOLE"},
        {"dot.", "dot_"},
        {"blank ", "blank_"},
        {u"Göteborg"_qs, u"Göteborg"_qs},
        {long300, QString(200, u'x')},
        {wide, QString(100, u'ö')},
        {QString(199, u'x') + u"ö"_qs, QString(199, u'x')}, // never half a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        EXPECT_EQ(OutputPattern::SafeFileName(c.value), c.name);
    }
}

TEST(OutputPattern, PlaceholdersTakeTheValuesAndTheRunsNumber) {
    const OutputPattern pattern("out/{n}-{2}-{1}.pdf");
    EXPECT_FALSE(pattern.Combined());
    EXPECT_EQ(pattern.HighestValue(), 2);
    // The number is padded to the width of the total: of 120 runs the seventh is 007, of 9 it is
    // 7. The slash in the value becomes "_", while the pattern's own slash still separates
    // folders.
    EXPECT_EQ(pattern.PathOf({"7", "Anna/Bo"}, 7, 120), "out/007-Anna_Bo-7.pdf");
    EXPECT_EQ(pattern.PathOf({"7", "x"}, 7, 9), "out/7-x-7.pdf");
    // A value goes in as it came, not read for placeholders again.
    EXPECT_EQ(OutputPattern("{1}{2}.pdf").PathOf({"{2}", "b"}, 1, 1), "{2}b.pdf");
}

TEST(OutputPattern, APatternWithoutPlaceholderIsOneDocument) {
    EXPECT_TRUE(OutputPattern("all.pdf").Combined());
    // None of these is a placeholder: x is no number, values count from 1, and {10 is not closed.
    EXPECT_TRUE(OutputPattern("{x}{0}{10.pdf").Combined());
    EXPECT_FALSE(OutputPattern("{n}.pdf").Combined());
    EXPECT_EQ(OutputPattern("all.pdf").PathOf({"a"}, 3, 10), "all.pdf");
}

} // namespace
} // namespace zr
