#include "ItemLine.h"

#include "FailurePlace.h"
#include "GraphicItems.h"
#include "RowMarkers.h"
#include "TextItems.h"

#include "../platform/SysUtils.h"
#include "../platform/db/TADOQuery.h"

#include <QLatin1StringView>
#include <array>

namespace zr {

namespace {

enum class Item {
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
    RoundArea,
    HalvSteg,
    Date,
    DateTime,
    ZeroRow,
    ZeroCol,
};

struct Keyword {
    QLatin1StringView name;
    Item item;
};

constexpr std::array keywords{
    Keyword{QLatin1StringView("LOGO"), Item::Logo},
    Keyword{QLatin1StringView("TEXT"), Item::Text},
    Keyword{QLatin1StringView("WRAPTEXT"), Item::WrapText},
    Keyword{QLatin1StringView("FMTTEXT"), Item::FmtText},
    Keyword{QLatin1StringView("FONTTEXT"), Item::FontText},
    Keyword{QLatin1StringView("DECIMAL"), Item::Decimal},
    Keyword{QLatin1StringView("DECIMAL2"), Item::Decimal2},
    Keyword{QLatin1StringView("DECIMAL4"), Item::Decimal4},
    Keyword{QLatin1StringView("LINE"), Item::Line},
    Keyword{QLatin1StringView("PAGECOUNT"), Item::PageCount},
    Keyword{QLatin1StringView("ROUNDAREA"), Item::RoundArea},
    Keyword{QLatin1StringView("HALVSTEG"), Item::HalvSteg},
    Keyword{QLatin1StringView("DATE"), Item::Date},
    Keyword{QLatin1StringView("DATETIME"), Item::DateTime},
    Keyword{QLatin1StringView("ZEROROW"), Item::ZeroRow},
    Keyword{QLatin1StringView("ZEROCOL"), Item::ZeroCol},
};

constexpr unsigned Bit(Item item) {
    return 1u << unsigned(item);
}

constexpr unsigned drawingItems = Bit(Item::Logo) | Bit(Item::Text) | Bit(Item::WrapText) |
                                  Bit(Item::FmtText) | Bit(Item::FontText) | Bit(Item::Line) |
                                  Bit(Item::RoundArea) | Bit(Item::Date) | Bit(Item::DateTime);
constexpr unsigned decimalItems = Bit(Item::Decimal) | Bit(Item::Decimal2) | Bit(Item::Decimal4);
constexpr unsigned positionItems = Bit(Item::HalvSteg) | Bit(Item::ZeroRow) | Bit(Item::ZeroCol);

constexpr unsigned ItemsOf(TKeywordSet set) {
    switch (set) {
    case TKeywordSet::PageSections:
        return drawingItems | positionItems | Bit(Item::PageCount);
    case TKeywordSet::RowData:
    case TKeywordSet::GroupTotals:
        return drawingItems | decimalItems;
    case TKeywordSet::TotalData:
    case TKeywordSet::GroupRows:
        return drawingItems | decimalItems | positionItems;
    }
    return 0;
}

char16_t AsciiUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

bool IsKeyword(QStringView piece, QLatin1StringView name) {
    if (piece.size() != name.size())
        return false;
    for (qsizetype i = 0; i < piece.size(); ++i)
        if (AsciiUpper(piece[i].unicode()) != char16_t(name[i].unicode()))
            return false;
    return true;
}

Item ItemOf(QStringView line) {
    const qsizetype comma = line.indexOf(u',');
    if (comma < 0)
        return Item::None;
    const QStringView piece = line.first(comma);
    for (const Keyword& keyword : keywords)
        if (IsKeyword(piece, keyword.name))
            return keyword.item;
    return Item::None;
}

void RemoveFirstTwoQuotes(QString& line) {
    for (int removed = 0; removed < 2; ++removed) {
        const qsizetype at = line.indexOf(u'\'');
        if (at < 0)
            return;
        line.remove(at, 1);
    }
}

void CarryOut(TZRPrinterData& job, Item item, QStringView line, TKeywordSet set,
              const QString& value) {
    switch (item) {
    case Item::Logo:
        return LogoItem(job, line);
    case Item::Text:
        return TextItem(job, line, value);
    case Item::WrapText:
        return WrapTextItem(job, line, value, set != TKeywordSet::PageSections);
    case Item::FmtText:
        return FmtTextItem(job, line, value);
    case Item::FontText:
        return FontTextItem(job, line, value);
    case Item::Decimal:
        return DecimalItem(job, line, value, 0);
    case Item::Decimal2:
        return DecimalItem(job, line, value, 2);
    case Item::Decimal4:
        return DecimalItem(job, line, value, 4);
    case Item::Line:
        return LineItem(job, line);
    case Item::PageCount:
        return PageCountItem(job, line);
    case Item::RoundArea:
        return RoundAreaItem(job, line);
    case Item::HalvSteg:
        job.CurrentRow = AddRows(job.CurrentRow, 1, RoundHalfEven(job.RowHeight / 2.0));
        return;
    case Item::Date:
        return DateItem(job, line, value);
    case Item::DateTime:
        return DateTimeItem(job, line, value);
    case Item::ZeroRow:
        return ZeroRowItem(job, line);
    case Item::ZeroCol:
        return ZeroColItem(job, line);
    case Item::None:
        return;
    }
}

bool IsSelectLine(QStringView line) {
    return line.size() >= 6 && IsKeyword(line.first(6), QLatin1StringView("SELECT"));
}

constexpr unsigned valueItems = Bit(Item::Text) | Bit(Item::WrapText) | Bit(Item::FmtText) |
                                Bit(Item::FontText) | decimalItems | Bit(Item::Date) |
                                Bit(Item::DateTime);

} // namespace

ItemValueFn QueryColumnValue(const TADOQuery& query) {
    return [&query](int k) {
        if (k > query.FieldCount())
            throw ColumnIndexError(k, query.FieldCount());
        return query.Fields(k - 1).AsString();
    };
}

EListError ColumnIndexError(int k, int columns) {
    return EListError(QStringLiteral("Field index %1 out of range: line %1 reads column %1, the "
                                     "query has %2 column%3")
                          .arg(k)
                          .arg(columns)
                          .arg(columns == 1 ? "" : "s"));
}

void CarryOutItemLine(TZRPrinterData& job, QString line, int k, TKeywordSet set,
                      const ItemValueFn& value, const RowMarkerFn& markers) {
    if (IsSelectLine(line))
        return;
    const Item item = ItemOf(line);
    if (markers)
        markers(job, line);
    if (!(ItemsOf(set) & Bit(item)))
        return;
    RemoveFirstTwoQuotes(line);
    CarryOut(job, item, line, set, (valueItems & Bit(item)) ? value(k) : QString());
}

void CarryOutSectionLines(TZRPrinterData& job, const TStringList& section, int from, int record,
                          TKeywordSet set, const ItemValueFn& value, const RowMarkerFn& markers) {
    for (int k = from; k < section.Count(); ++k)
        AtSectionLine(job, section, k, record,
                      [&] { CarryOutItemLine(job, section[k], k, set, value, markers); });
}

} // namespace zr
