#include "engine/ItemArgs.h"

#include <QString>
#include <gtest/gtest.h>

namespace zr {
namespace {

TEST(ItemArgs, SplitTokenCutsAtTheFirstSeparator) {
    const struct {
        QString text, separator, before, after;
        bool found;
    } cases[] = {
        {"a,b,c", ",", "a", "b,c", true},   {",b", ",", "", "b", true},
        {"a,", ",", "a", "", true},         {"abc", ",", "abc", "", false},
        {"", ",", "", "", false},           {"Rad 1#13Rad 2#13", "#13", "Rad 1", "Rad 2#13", true},
        {"#1#3", "#13", "#1#3", "", false}, {"x#13", "#13", "x", "", true},
    };
    for (const auto& c : cases) {
        const auto [before, after] = SplitToken(c.text, c.separator);
        EXPECT_EQ(before, c.before) << c.text.toStdString();
        EXPECT_EQ(after, c.after) << c.text.toStdString();
        // Without a separator the rest is empty and null, so it cannot pass for an empty piece.
        EXPECT_EQ(after.isNull(), !c.found) << c.text.toStdString();
    }
}

TEST(ItemArgs, ReadsPiecesAfterTheKeyword) {
    ItemArgs args(u"TEXT, 20 ,#STARTROW#,10,,30");
    EXPECT_EQ(args.Number(), 20);
    EXPECT_EQ(args.Piece(), u"#STARTROW#");
    EXPECT_EQ(args.Number(), 10);
    EXPECT_EQ(args.Piece(), u"");
    EXPECT_EQ(args.RestNumber(), 30);
    EXPECT_EQ(args.Piece(), u"30");
    EXPECT_TRUE(args.Piece().isEmpty()); // past the end
    EXPECT_EQ(ItemArgs(u"PAGECOUNT,180,10,8,0").Rest(), u"180,10,8,0");
}

} // namespace
} // namespace zr
