#include "FailurePlace.h"
#include "ItemLine.h"
#include "PassQuery.h"
#include "RowMarkers.h"
#include "ZRPrinterData.h"

#include "../platform/db/TADOQuery.h"

namespace zr {

// The body of a plain report: one row per record of the section's query, a new page with the
// page sections whenever the position reaches MaxRow. The loop runs once per record counted
// at the start, so the rows begin at most one page per record, whatever the row height.
void TZRPrinterData::PrintRowSection(const TStringList& section) {
    if (section.Count() == 0)
        return;
    const int records = AtSectionLine(*this, section, 0, 0, [&] {
        return OpenRecords(*RowQuery, ExpandParams(section[0], RowQuery->Dialect()));
    });
    const ItemValueFn value = QueryColumnValue(*RowQuery);
    const RowMarkerFn markers = ReplaceRowMarkers;
    for (int record = 0; record < records; ++record) {
        RowAdvance = 0;
        CarryOutSectionLines(*this, section, 1, record + 1, TKeywordSet::RowData, value, markers);
        EndRow(&TZRPrinterData::PrintPageSections);
        RowQuery->Next();
    }
    RowQuery->Close();
}

void TZRPrinterData::EndRow(void (TZRPrinterData::*printPageSections)()) {
    CurrentRow = AddRows(CurrentRow, RowAdvance, RowHeight);
    if (CurrentRow < MaxRow)
        return;
    PreviewPrinter->NewPage();
    CurrentRow = StartRow;
    (this->*printPageSections)();
}

} // namespace zr
