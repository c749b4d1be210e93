#pragma once

#include "ZRPrinterData.h"

#include <QLatin1StringView>
#include <QStringView>
#include <span>

namespace zr {

enum class TItem {
    None,
    Logo,
    Text,
    WrapText,
    FmtText,
    FontText,
    Decimal,
    Decimal2,
    Decimal4,
    Line,
    PageCount,
    PageTotal,
    RoundArea,
    HalvSteg,
    Date,
    DateTime,
    ZeroRow,
    ZeroCol,
    Number,
    Color,
    Barcode,
    Image,
};

// A keyword of the item lines and what its item reads.
struct TItemKeyword {
    QLatin1StringView Name;
    TItem Item;
    // The arguments after the keyword, in order, as a report author writes them.
    QLatin1StringView Arguments;
    // How many ","-separated pieces follow the keyword: exactly this many, or at least this
    // many when the last argument is a text that takes the rest of the line.
    int Pieces;
    bool RestIsText;
    // The pieces (counted from 0 after the keyword) that are texts or flags; every other
    // piece is a whole number.
    unsigned TextPieces;
};

// Every keyword, in the order of the template format's table.
std::span<const TItemKeyword> ItemKeywords();
// The keyword entry of an item; null for TItem::None.
const TItemKeyword* KeywordOf(TItem item);

// The item of a line: the text before its first ",", upper-cased (a to z), compared exactly
// with the keywords. A line without a comma, or with an unknown keyword, is TItem::None.
TItem ItemOf(QStringView line);
// Whether the text compares equal to a keyword after upper-casing a to z.
bool IsKeyword(QStringView text, QLatin1StringView name);
// Whether the line begins with "SELECT" in any case: every pass skips it.
bool IsSelectLine(QStringView line);

// Whether a pass of the set carries out the item, and whether the item takes its column's
// value.
bool CarriesOut(TKeywordSet set, TItem item);
bool TakesValue(TItem item);

} // namespace zr
