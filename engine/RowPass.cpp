#include "FailurePlace.h"
#include "ItemLine.h"
#include "PageBreaks.h"
#include "PassQuery.h"
#include "RowMarkers.h"
#include "ZRPrinterData.h"

#include "../platform/db/TADOQuery.h"

namespace zr {

// The body of a plain report: one row per record of the section's query, a new page with the
// page sections whenever the position reaches MaxRow. The loop runs once per record, so the
// rows begin at most one page per record, whatever the row height. The records are read
// while the rows are laid out; a read that fails is given the place of the query's line and
// of the record it was to reach.
void TZRPrinterData::PrintRowSection(const TStringList& section) {
    if (section.Count() == 0)
        return;
    // The last row kept with the totals needs the record count: the records are then read
    // whole.
    const bool keepWithTotals = PageRules.TotalKeep > 0 && TotalDataSection.Count() > 0;
    int records = -1;
    AtSectionLine(*this, section, 0, 0, [&] {
        const QString statement = ExpandParams(section[0], RowQuery->Dialect());
        if (keepWithTotals)
            records = OpenRecords(*RowQuery, statement);
        else
            OpenForwardRecords(*RowQuery, statement);
    });
    const ItemValueFn value = QueryColumnValue(*RowQuery);
    const RowMarkerFn markers = ReplaceRowMarkers;
    try {
        if (RowQuery->Eof())
            PrintNoData();
        for (int record = 1; !RowQuery->Eof(); ++record) {
            if (record == records)
                BeforeLastPlainRow(*this);
            RowAdvance = 0;
            CarryOutSectionLines(*this, section, 1, record, TKeywordSet::RowData, value, markers);
            EndRow(&TZRPrinterData::PrintPageSections);
            AtSectionLine(*this, section, 0, record + 1, [&] { RowQuery->Next(); });
        }
    } catch (...) {
        RowQuery->Close(); // stops the reading
        throw;
    }
    RowQuery->Close();
}

void TZRPrinterData::EndRow(void (TZRPrinterData::*printPageSections)()) {
    CurrentRow = AddRows(CurrentRow, RowAdvance, RowHeight);
    PageFlow.RowsOnPage = true;
    if (CurrentRow >= MaxRow)
        BeginNextPage(*this, printPageSections);
}

} // namespace zr
