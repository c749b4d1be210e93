/*
 * Holds the table of item keywords and answers what a line's keyword is and where it applies.
 * ItemOf packs the piece before the first comma into two 64-bit words and compares them with the
 * table's names, packed at compile time. The item it finds is then tested against bit masks:
 * CarriesOut asks whether a kind of pass draws or obeys it, TakesValue whether it uses its
 * column's value. A new item needs its table row and its place in these masks, or the passes
 * ignore it.
 */
#include "ItemKeywords.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zr {

namespace {

using L = QLatin1StringView;

// A bit for one argument, counted from 0 after the keyword: Piece(4) | Piece(5) is 16 + 32 = 48.
constexpr unsigned Piece(int index) {
    return 1u << unsigned(index);
}

constexpr std::array keywords{
    TItemKeyword{L("LOGO"), TItem::Logo, L("x, y, width, height, file"), 5, true, Piece(4)},
    TItemKeyword{L("TEXT"), TItem::Text, L("x, y, size, text, width"), 5, false, Piece(3)},
    TItemKeyword{L("WRAPTEXT"), TItem::WrapText, L("x, y, size, text, width"), 5, false, Piece(3)},
    TItemKeyword{L("FMTTEXT"), TItem::FmtText,
                 L("x, y, size, text, width, font, bold, italic, underline, strikeout"), 10, false,
                 Piece(3) | Piece(5) | Piece(6) | Piece(7) | Piece(8) | Piece(9)},
    TItemKeyword{L("FONTTEXT"), TItem::FontText, L("x, y, size, font, width"), 5, false, Piece(3)},
    TItemKeyword{L("DECIMAL"), TItem::Decimal, L("x, y, size, text, width"), 5, false, Piece(3)},
    TItemKeyword{L("DECIMAL2"), TItem::Decimal2, L("x, y, size, text, width"), 5, false, Piece(3)},
    TItemKeyword{L("DECIMAL4"), TItem::Decimal4, L("x, y, size, text, width"), 5, false, Piece(3)},
    TItemKeyword{L("LINE"), TItem::Line, L("pen, x1, y1, x2, y2"), 5, false, 0},
    TItemKeyword{L("PAGECOUNT"), TItem::PageCount, L("x, y, size, width"), 4, false, 0},
    TItemKeyword{L("PAGETOTAL"), TItem::PageTotal, L("x, y, size, text, width"), 5, false,
                 Piece(3)},
    TItemKeyword{L("ROUNDAREA"), TItem::RoundArea, L("x1, y1, x2, y2, bands, pen"), 6, false, 0},
    TItemKeyword{L("HALVSTEG"), TItem::HalvSteg, L(""), 1, true, Piece(0)},
    TItemKeyword{L("DATE"), TItem::Date, L("x, y, size, width, text"), 5, false, Piece(4)},
    TItemKeyword{L("DATETIME"), TItem::DateTime, L("x, y, size, width, text"), 5, false, Piece(4)},
    TItemKeyword{L("ZEROROW"), TItem::ZeroRow, L("offset"), 1, false, 0},
    TItemKeyword{L("ZEROCOL"), TItem::ZeroCol, L("offset"), 1, false, 0},
    TItemKeyword{L("NUMBER"), TItem::Number, L("x, y, size, width, style, pattern"), 6, true,
                 Piece(4) | Piece(5)},
    TItemKeyword{L("COLOR"), TItem::Color, L("colour"), 1, false, Piece(0)},
    TItemKeyword{L("BARCODE"), TItem::Barcode, L("x, y, width, height, type, text"), 6, true,
                 Piece(4) | Piece(5)},
    TItemKeyword{L("IMAGE"), TItem::Image, L("x, y, width, height"), 4, false, 0},
};

// One bit per item, so TItem must stay within the 32 bits of an unsigned; the last, Image, is bit
// 21. TItem::None is bit 0, which no mask below holds, so it is neither carried out nor given a
// value.
constexpr unsigned Bit(TItem item) {
    return 1u << unsigned(item);
}

constexpr unsigned drawingItems = Bit(TItem::Logo) | Bit(TItem::Text) | Bit(TItem::WrapText) |
                                  Bit(TItem::FmtText) | Bit(TItem::FontText) | Bit(TItem::Line) |
                                  Bit(TItem::RoundArea) | Bit(TItem::Date) | Bit(TItem::DateTime) |
                                  Bit(TItem::Number) | Bit(TItem::Color) | Bit(TItem::Barcode) |
                                  Bit(TItem::Image);
constexpr unsigned decimalItems = Bit(TItem::Decimal) | Bit(TItem::Decimal2) | Bit(TItem::Decimal4);
constexpr unsigned positionItems = Bit(TItem::HalvSteg) | Bit(TItem::ZeroRow) | Bit(TItem::ZeroCol);
constexpr unsigned valueItems = Bit(TItem::Text) | Bit(TItem::WrapText) | Bit(TItem::FmtText) |
                                Bit(TItem::FontText) | decimalItems | Bit(TItem::Date) |
                                Bit(TItem::DateTime) | Bit(TItem::Number) | Bit(TItem::Barcode) |
                                Bit(TItem::Image);

// The passes differ in the items that move the origin or count pages: HALVSTEG works in GroupRows
// but not in RowData, and PAGECOUNT in PageSections alone. PageSections in turn leaves out the
// DECIMAL items.
constexpr unsigned ItemsOf(TKeywordSet set) {
    switch (set) {
    case TKeywordSet::PageSections:
        return drawingItems | positionItems | Bit(TItem::PageCount) | Bit(TItem::PageTotal);
    case TKeywordSet::RowData:
    case TKeywordSet::GroupTotals:
        return drawingItems | decimalItems;
    case TKeywordSet::TotalData:
    case TKeywordSet::GroupRows:
    case TKeywordSet::ContinuedHeading:
        return drawingItems | decimalItems | positionItems;
    }
    // Reached just for a value outside the enumerators; such a set carries out nothing.
    return 0;
}

constexpr char16_t AsciiUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

} // namespace

std::span<const TItemKeyword> ItemKeywords() {
    return keywords;
}

const TItemKeyword* KeywordOf(TItem item) {
    for (const TItemKeyword& keyword : keywords)
        if (keyword.Item == item)
            return &keyword;
    // TItem::None has no row in the table, so callers must be ready for null.
    return nullptr;
}

bool IsKeyword(QStringView text, QLatin1StringView name) {
    if (text.size() != name.size())
        return false;
    // Just the text is upper-cased, so name must be given in capitals to match.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (AsciiUpper(text[i].unicode()) != char16_t(name[i].unicode()))
            return false;
    return true;
}

// A keyword's letters packed into two words, upper-cased, so that a piece is compared with
// each keyword in two steps; every keyword fits.
struct PackedName {
    // Low takes letters 0 to 7 and High 8 to 15, one byte each, with unused bytes left 0. This
    // keeps lengths apart: DECIMAL has 0 in byte 7 where DECIMAL2 has the digit 2.
    uint64_t Low = 0, High = 0;
    friend bool operator==(const PackedName&, const PackedName&) = default;
    constexpr bool Put(qsizetype at, char16_t c) {
        // A zero character would leave its byte as if unused, and a name followed by one would
        // then equal the bare name.
        if (at >= 16 || c >= 0x80 || c == 0) // no keyword has such a letter
            return false;
        (at < 8 ? Low : High) |= uint64_t(AsciiUpper(c)) << (8 * (at % 8));
        return true;
    }
};

constexpr PackedName Packed(QLatin1StringView name) {
    PackedName packed;
    // The result of Put is dropped here, so a name too long would be cut silently; the assertion
    // below rules that out.
    for (qsizetype i = 0; i < name.size(); ++i)
        packed.Put(i, char16_t(name[i].unicode()));
    return packed;
}

static_assert(std::all_of(keywords.begin(), keywords.end(),
                          [](const TItemKeyword& keyword) { return keyword.Name.size() <= 16; }));

constexpr auto packedKeywords = [] {
    std::array<PackedName, keywords.size()> packed{};
    // Entry i belongs to keywords[i]; ItemOf relies on the two arrays sharing their order.
    for (size_t i = 0; i < keywords.size(); ++i)
        packed[i] = Packed(keywords[i].Name);
    return packed;
}();

TItem ItemOf(QStringView line) {
    // Runs for every line of every record: the piece before the first "," is packed as it is
    // read, and no keyword is longer than a packed name holds.
    PackedName piece;
    for (qsizetype i = 0;; ++i) {
        // The end came before any comma, so even a bare keyword is no item.
        if (i == line.size())
            return TItem::None;
        const char16_t c = line[i].unicode();
        if (c == u',')
            break;
        // Long or non-ASCII text is given up here, at the 17th character at the latest, without a
        // look at the table.
        if (!piece.Put(i, c))
            return TItem::None;
    }
    // An empty piece, from a line that starts with a comma, packs to zeros and equals no keyword.
    for (size_t i = 0; i < keywords.size(); ++i)
        if (packedKeywords[i] == piece)
            return keywords[i].Item;
    return TItem::None;
}

bool IsSelectLine(QStringView line) {
    // The length is tested first because first(6) needs six characters. Just the beginning counts,
    // so "selected" passes too.
    return line.size() >= 6 && IsKeyword(line.first(6), QLatin1StringView("SELECT"));
}

bool CarriesOut(TKeywordSet set, TItem item) {
    return (ItemsOf(set) & Bit(item)) != 0;
}

bool TakesValue(TItem item) {
    return (valueItems & Bit(item)) != 0;
}

} // namespace zr
