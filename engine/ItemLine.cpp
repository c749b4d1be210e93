#include "ItemLine.h"

#include "FailurePlace.h"
#include "GraphicItems.h"
#include "ItemKeywords.h"
#include "PreparedLines.h"
#include "RowMarkers.h"
#include "TextItems.h"

#include "../platform/SysUtils.h"
#include "../platform/db/TADOQuery.h"

#include <QCoreApplication>

namespace zr {

namespace {

void RemoveFirstTwoQuotes(QString& line) {
    for (int removed = 0; removed < 2; ++removed) {
        const qsizetype at = line.indexOf(u'\'');
        if (at < 0)
            return;
        line.remove(at, 1);
    }
}

void CarryOut(TZRPrinterData& job, TItem item, const QString& line, TKeywordSet set,
              const QString& value) {
    switch (item) {
    case TItem::Logo:
        return LogoItem(job, line);
    case TItem::Text:
        return TextItem(job, line, value);
    case TItem::WrapText:
        return WrapTextItem(job, line, value, set != TKeywordSet::PageSections);
    case TItem::FmtText:
        return FmtTextItem(job, line, value);
    case TItem::FontText:
        return FontTextItem(job, line, value);
    case TItem::Decimal:
        return DecimalItem(job, line, value, 0);
    case TItem::Decimal2:
        return DecimalItem(job, line, value, 2);
    case TItem::Decimal4:
        return DecimalItem(job, line, value, 4);
    case TItem::Line:
        return LineItem(job, line);
    case TItem::PageCount:
        return PageCountItem(job, line);
    case TItem::PageTotal:
        return PageTotalItem(job, line);
    case TItem::RoundArea:
        return RoundAreaItem(job, line);
    case TItem::HalvSteg:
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
    case TItem::None:
        return;
    }
}

} // namespace

ItemValueFn QueryColumnValue(const TADOQuery& query) {
    return [&query](int k) {
        if (k > query.FieldCount())
            throw ColumnIndexError(k, query.FieldCount());
        return query.Fields(k - 1).AsString();
    };
}

EListError ColumnIndexError(int k, int columns) {
    if (columns == 1)
        return EListError(QCoreApplication::translate("ZRPrinterData",
                                                      "Field index %1 out of range: line %1 reads "
                                                      "column %1, the query has 1 column")
                              .arg(k));
    return EListError(QCoreApplication::translate("ZRPrinterData",
                                                  "Field index %1 out of range: line %1 reads "
                                                  "column %1, the query has %2 columns")
                          .arg(k)
                          .arg(columns));
}

void CarryOutItemLine(TZRPrinterData& job, QString line, int k, TKeywordSet set,
                      const ItemValueFn& value, const RowMarkerFn& markers) {
    const TLineKind kind = job.PreparedLines->Kinds.Get(line, [&] {
        return TLineKind{IsSelectLine(line), ItemOf(line), line.contains(u'\'')};
    });
    if (kind.Select)
        return;
    if (markers)
        markers(job, line);
    if (!CarriesOut(set, kind.Item))
        return;
    if (kind.Quoted) // the markers put in digits only
        line = job.PreparedLines->Unquoted.Get(line, [&] {
            QString unquoted = line;
            RemoveFirstTwoQuotes(unquoted);
            return unquoted;
        });
    CarryOut(job, kind.Item, line, set, TakesValue(kind.Item) ? value(k) : QString());
}

void CarryOutSectionLines(TZRPrinterData& job, const TStringList& section, int from, int record,
                          TKeywordSet set, const ItemValueFn& value, const RowMarkerFn& markers) {
    for (int k = from; k < section.Count(); ++k)
        AtSectionLine(job, section, k, record,
                      [&] { CarryOutItemLine(job, section[k], k, set, value, markers); });
}

} // namespace zr
