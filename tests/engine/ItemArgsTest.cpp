/*
 * Checks how a template line is taken apart. SplitToken makes one cut at a separator, ItemOf turns
 * the text before the first comma into a TItem, and ItemArgs reads the pieces after the keyword
 * one by one. An ItemArgs keeps its position between calls, so the order of the reads must follow
 * the order of the pieces.
 */
#include "engine/ItemArgs.h"
#include "engine/ItemKeywords.h"

#include <QString>
#include <gtest/gtest.h>

namespace zr {
namespace {

// The separator may be longer than one character and must match whole: "#1#3" holds no "#13".
// Later separators stay in the rest, as in "Rad 2#13".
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

// The keyword is the whole text before the first ",", in any letter case.
TEST(ItemArgs, TheKeywordIsTheTextBeforeTheFirstComma) {
    // Nothing is trimmed and the comma is required, so "TEXT" alone, "TEXT ,20" and " TEXT,20" are
    // all None. A keyword must match to its end: DECIMAL, Decimal2 and Decimal4 are told apart,
    // and TEXTS is none of them.
    const struct {
        QString line;
        TItem item;
    } cases[] = {
        {"TEXT,20,40,10,,0", TItem::Text},
        {"decimal2,150,40", TItem::Decimal2},
        {"PageCount,180,10,8,0", TItem::PageCount},
        {"RoundArea,", TItem::RoundArea},
        {"HALVSTEG,", TItem::HalvSteg},
        {"DECIMAL,1", TItem::Decimal},
        {"DECIMAL4,1", TItem::Decimal4},
        {"TEXT", TItem::None},
        {"TEXT ,20", TItem::None},
        {" TEXT,20", TItem::None},
        {"TEXTS,20", TItem::None},
        {"PAGECOUNTS,180", TItem::None},
        {"ROUNDAREA2,1", TItem::None},
        {QStringLiteral("T\u0145XT,20"), TItem::None}, // its low byte is an "E"
        {QStringLiteral("TEXT\u00A0,20"), TItem::None},
        {",TEXT", TItem::None},
        {"", TItem::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemOf(c.line), c.item) << c.line.toStdString();
}

TEST(ItemArgs, ReadsPiecesAfterTheKeyword) {
    // Number accepts blanks around its digits, and an empty piece still counts as one. RestNumber
    // reads 30 without moving on, which is why the next Piece returns "30" again.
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
