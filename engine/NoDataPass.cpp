#include "FailurePlace.h"
#include "ItemLine.h"
#include "PassQuery.h"
#include "RowMarkers.h"
#include "ZRPrinterData.h"

#include "../platform/db/TADOQuery.h"

namespace zr {

// "nodata": once, at the row position, when the rows' query returned no record. Its query is
// read as a page section's (an empty first line reads empty texts, else its first record),
// its lines as the plain totals' are, so that the position moves below it.
void TZRPrinterData::PrintNoData() {
    const TStringList& section = NoDataSection;
    if (section.Count() == 0)
        return;
    const RowMarkerFn markers = ReplaceTotalsMarkers;
    PageFlow.RowsOnPage = true;
    if (section[0].isEmpty()) {
        CarryOutSectionLines(
            *this, section, 0, 0, TKeywordSet::TotalData, [](int) { return QString(); }, markers);
        return;
    }
    AtSectionLine(*this, section, 0, 0, [&] {
        OpenRecords(*SectionQuery, ExpandParams(section[0], SectionQuery->Dialect()));
    });
    CarryOutSectionLines(*this, section, 0, 0, TKeywordSet::TotalData,
                         QueryColumnValue(*SectionQuery), markers);
    SectionQuery->Close();
}

} // namespace zr
