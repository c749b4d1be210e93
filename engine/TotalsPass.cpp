#include "FailurePlace.h"
#include "ItemLine.h"
#include "PassQuery.h"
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
    AtSectionLine(*this, section, 0, 0, [&] {
        OpenRecords(*SectionQuery, ExpandParams(section[0], SectionQuery->Dialect()));
    });
    const ItemValueFn value = QueryColumnValue(*SectionQuery);
    const RowMarkerFn markers = ReplaceTotalsMarkers;
    CarryOutSectionLines(*this, section, 0, 0, TKeywordSet::TotalData, value, markers);
    SectionQuery->Close();
}

} // namespace zr
