/*
 * Checks the small text helpers behind the ini classes: font styles as letters, taking tokens from
 * a text one at a time, and splitting a text at a set of characters.
 */
#include "ini/ZRIniHelpers.h"
#include "platform/TStringList.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zr;

TEST(ZRIniHelpers, FontStyleLetters) {
    struct Row {
        TFontStyles style;
        const char* letters;
    };
    // The flags are bold, italic, underline and strikeout, in this order, and X is written when
    // none is set.
    const Row rows[] = {
        {{}, "X"},
        {{true, false, false, false}, "B"},
        {{true, true, false, false}, "BI"},
        {{false, true, true, true}, "IUS"},
        {{true, true, true, true}, "BIUS"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FontStyleToLetters(row.style), row.letters);
        EXPECT_EQ(LettersToFontStyle(row.letters), row.style) << row.letters;
    }
    // Letters are looked for one by one, in either case and in any order, and others are ignored.
    // The word "underline" holds a u and an i, so it gives underline and italic.
    EXPECT_EQ(LettersToFontStyle("underline"), (TFontStyles{false, true, true, false}));
    EXPECT_EQ(LettersToFontStyle("x?"), TFontStyles{});
    EXPECT_EQ(LettersToFontStyle("sb"), (TFontStyles{true, false, false, true}));
}

TEST(ZRIniHelpers, NextTokenKeepsItsPlaceInTheCallersPosition) {
    const QString text = ";;a;bc;;d;";
    qsizetype position = 0;
    QStringList tokens;
    // An empty token means the end. It cannot stand for an empty field, because delimiters in a
    // row are skipped together.
    for (QString token = NextToken(text, position, ";"); !token.isEmpty();
         token = NextToken(text, position, ";"))
        tokens.append(token);
    EXPECT_EQ(tokens, QStringList({"a", "bc", "d"}));
    EXPECT_EQ(NextToken(text, position, ";"), "") << "stays used up";
    qsizetype other = 0;
    // The last argument is a set of characters, not one separator: a blank and a comma each end a
    // token here.
    EXPECT_EQ(NextToken("x y,z", other, " ,"), "x");
    EXPECT_EQ(NextToken("x y,z", other, " ,"), "y");
    EXPECT_EQ(NextToken("x y,z", other, " ,"), "z");
    qsizetype beyond = 99;
    EXPECT_EQ(NextToken("abc", beyond, ";"), "");
    qsizetype empty = 0;
    EXPECT_EQ(NextToken("", empty, ";"), "");
}

TEST(ZRIniHelpers, SplitByCharSetTreatsRunsOfDelimitersAsOne) {
    TCharSet set;
    set.set(';').set(',');
    // The characters come out in code order, not in the order they were set: the comma is 44 and
    // the semicolon 59.
    EXPECT_EQ(CharSetToString(set), ",;");
    EXPECT_EQ(CharSetToString(TCharSet()), "");
    TStringList strings;
    strings.Add("kept");
    SplitByCharSet(",1;;2,;3;", set, strings);
    EXPECT_EQ(strings.Lines(), QStringList({"kept", "1", "2", "3"}));
    SplitByCharSet(";;", set, strings);
    // The split adds to the list and does not clear it, and a text of delimiters alone adds
    // nothing, so the count stays at 4.
    EXPECT_EQ(strings.Count(), 4);
}
