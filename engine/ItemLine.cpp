/*
 * Turns the lines of a template section into printed items. CarryOutSectionLines walks a section
 * for one record, and CarryOutItemLine classifies each line, runs the row markers, filters by the
 * pass's keyword set and strips quotes before CarryOut hands it to its item. Values come through
 * an ItemValueFn, so a column is read only when an item asks for it. What a line's text yields by
 * itself is kept in job.PreparedLines for later records.
 */
#include "ItemLine.h"

#include "BarcodeItem.h"
#include "FailurePlace.h"
#include "GraphicItems.h"
#include "ImageItem.h"
#include "ItemColors.h"
#include "ItemKeywords.h"
#include "NumberItems.h"
#include "PreparedLines.h"
#include "RowMarkers.h"
#include "TextItems.h"

#include "../platform/SysUtils.h"
#include "../platform/db/TADOQuery.h"

#include <QCoreApplication>

namespace zr {

namespace {

void CarryOut(TZRPrinterData& job, TItem item, const QString& line, TKeywordSet set,
              const ItemValueFn& values, int k) {
    // A picture reads its column as bytes, a decimal item as it needs, every other item that
    // takes a value as text.
    const bool decimal =
        item == TItem::Decimal || item == TItem::Decimal2 || item == TItem::Decimal4;
    // Asking for a value can raise ColumnIndexError, so an item that takes none may stand on a
    // line past the query's last column.
    const QString value =
        TakesValue(item) && item != TItem::Image && !decimal ? values(k) : QString();
    switch (item) {
    case TItem::Logo:
        return LogoItem(job, line);
    case TItem::Text:
        return TextItem(job, line, value);
    case TItem::WrapText:
        return WrapTextItem(job, line, value,
                            set != TKeywordSet::PageSections &&
                                set != TKeywordSet::ContinuedHeading);
    case TItem::FmtText:
        return FmtTextItem(job, line, value);
    case TItem::FontText:
        return FontTextItem(job, line, value);
    case TItem::Decimal:
        return DecimalItem(job, line, values, k, 0);
    case TItem::Decimal2:
        return DecimalItem(job, line, values, k, 2);
    case TItem::Decimal4:
        return DecimalItem(job, line, values, k, 4);
    case TItem::Line:
        return LineItem(job, line);
    case TItem::PageCount:
        return PageCountItem(job, line);
    case TItem::PageTotal:
        return PageTotalItem(job, line);
    case TItem::RoundArea:
        return RoundAreaItem(job, line);
    case TItem::HalvSteg:
        // Dividing by 2.0 keeps the half for the rounding to settle: a RowHeight of 25 gives 12.5
        // and so 12, while 27 gives 13.5 and so 14.
        job.CurrentRow = AddRows(job.CurrentRow, 1, RoundHalfEven(job.RowHeight / 2.0));
        return;
    case TItem::Date:
        return DateItem(job, line, value);
    case TItem::DateTime:
        return DateTimeItem(job, line, value);
    case TItem::ZeroRow:
        return ZeroRowItem(job, line);
    case TItem::ZeroCol:
        return ZeroColItem(job, line);
    case TItem::Number:
        return NumberItem(job, line, value);
    case TItem::Color:
        return ColorItem(job, line);
    case TItem::Barcode:
        return BarcodeItem(job, line, value);
    case TItem::Image:
        return ImageItem(job, line, values.Bytes(k));
    case TItem::None:
        return;
    }
}

} // namespace

void RemoveFirstTwoQuotes(QString& line) {
    for (int removed = 0; removed < 2; ++removed) {
        // The search starts again from the front after each removal, and later quotes stay:
        // A,'b','c' becomes A,b,'c'.
        const qsizetype at = line.indexOf(u'\'');
        if (at < 0)
            return;
        line.remove(at, 1);
    }
}

// The result refers to the query and reads its current record at each call, so it follows the
// query from record to record and must not outlive it.
ItemValueFn QueryColumnValue(const TADOQuery& query) {
    const auto field = [&query](int k) {
        // Positions count from 1: with 3 columns, k = 3 reads Fields(2) and k = 4 raises.
        if (k > query.FieldCount())
            throw ColumnIndexError(k, query.FieldCount());
        return query.Fields(k - 1);
    };
    return {[field](int k) { return field(k).AsString(); },
            [field](int k) { return field(k).AsBytes(); },
            [field](int k) { return field(k).AsTextNumber(); }};
}

EListError ColumnIndexError(int k, int columns) {
    if (columns == 1)
        return EListError(QCoreApplication::translate("ZRPrinterData",
                                                      "Field index %1 out of range: line %1 reads "
                                                      "column %1, the query has 1 column")
                              .arg(k));
    // One arg(k) fills every %1, which leaves %2 for the column count.
    return EListError(QCoreApplication::translate("ZRPrinterData",
                                                  "Field index %1 out of range: line %1 reads "
                                                  "column %1, the query has %2 columns")
                          .arg(k)
                          .arg(columns));
}

void CarryOutItemLine(TZRPrinterData& job, QString line, int k, TKeywordSet set,
                      const ItemValueFn& value, const RowMarkerFn& markers) {
    // Looked up before the markers run, while line still shares its characters with the template's
    // own string; the cache knows a line by that place, so a changed copy would miss.
    const TLineKind kind = job.PreparedLines->Kinds.Get(line, [&] {
        return TLineKind{IsSelectLine(line), ItemOf(line), line.contains(u'\'')};
    });
    if (kind.Select)
        return;
    if (markers)
        markers(job, line);
    // Tested only after the markers, so a line this pass does not carry out still moves the row
    // position.
    if (!CarriesOut(set, kind.Item))
        return;
    if (kind.Quoted) // the markers put in digits only
        line = job.PreparedLines->Unquoted.Get(line, [&] {
            QString unquoted = line;
            RemoveFirstTwoQuotes(unquoted);
            return unquoted;
        });
    CarryOut(job, kind.Item, line, set, value, k);
}

void CarryOutSectionLines(TZRPrinterData& job, const TStringList& section, int from, int record,
                          TKeywordSet set, const ItemValueFn& value, const RowMarkerFn& markers) {
    // Each record starts in black; what was in force before it (a record whose wrapped text
    // began a page for these page sections) is put back after it.
    const TInk outer = job.Ink;
    SetInk(job, TInk{});
    for (int k = from; k < section.Count(); ++k)
        AtSectionLine(job, section, k, record,
                      [&] { CarryOutItemLine(job, section[k], k, set, value, markers); });
    SetInk(job, outer);
}

} // namespace zr
