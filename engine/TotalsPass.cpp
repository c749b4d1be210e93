#include "ItemLine.h"
#include "RowMarkers.h"
#include "ZRPrinterData.h"

#include "../platform/db/TADOQuery.h"

namespace zr {

// The totals of a plain report, once after the last row, from the current row position down:
// every "#STARTROW#" line takes a row of its own. No page test: the totals print where they
// fall.
void TZRPrinterData::PrintTotals(const TStringList& section) {
    if (section.Count() == 0)
        return;
    SectionQuery->Close();
    SectionQuery->SQL().Clear();
    SectionQuery->SQL().Add(ExpandParams(section[0]));
    SectionQuery->Open();
    const ItemValueFn value = QueryColumnValue(*SectionQuery);
    const RowMarkerFn markers = ReplaceTotalsMarkers;
    for (int k = 0; k < section.Count(); ++k)
        CarryOutItemLine(*this, section[k], k, TKeywordSet::TotalData, value, markers);
    SectionQuery->Close();
}

} // namespace zr
