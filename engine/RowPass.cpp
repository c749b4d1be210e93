#include "FailurePlace.h"
#include "ItemLine.h"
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
    AtSectionLine(*this, section, 0, 0, [&] {
        OpenForwardRecords(*RowQuery, ExpandParams(section[0], RowQuery->Dialect()));
    });
    const ItemValueFn value = QueryColumnValue(*RowQuery);
    const RowMarkerFn markers = ReplaceRowMarkers;
    try {
        for (int record = 1; !RowQuery->Eof(); ++record) {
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
    if (CurrentRow < MaxRow)
        return;
    PreviewPrinter->NewPage();
    CurrentRow = StartRow;
    (this->*printPageSections)();
}

} // namespace zr
