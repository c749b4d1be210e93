#include "FailurePlace.h"
#include "ItemLine.h"
#include "PageBreaks.h"
#include "PassQuery.h"
#include "RowMarkers.h"
#include "ZRPrinterData.h"

#include "../platform/db/TADOQuery.h"

#include <exception>
#include <utility>

namespace zr {

// The body of a plain report: one row per record of the section's query, a new page with the
// page sections whenever the position reaches MaxRow. The loop runs once per record, so the
// rows begin at most one page per record, whatever the row height. The records are read
// while the rows are laid out; a read that fails is given the place of the query's line and
// of the record it was to reach (the first one's included), a statement that fails to run the
// line's alone.
void TZRPrinterData::PrintRowSection(const TStringList& section) {
    if (section.Count() == 0)
        return;
    AtSectionLine(*this, section, 0, 0, [&] {
        StartForwardRecords(*RowQuery, ExpandParams(section[0], RowQuery->Dialect()));
    });
    AtSectionLine(*this, section, 0, 1, [&] { RowQuery->ReadFirstRecords(); });
    // To keep the last row with the totals, the pass reads one record ahead: a record's
    // texts and bytes are kept while the query moves on to tell whether it was the last.
    const bool keepWithTotals = PageRules.TotalKeep > 0 && TotalDataSection.Count() > 0;
    QStringList keptTexts;
    QList<QByteArray> keptBytes;
    const auto keptField = [&keptTexts](int k) {
        if (k > keptTexts.size())
            throw ColumnIndexError(k, int(keptTexts.size()));
        return k - 1;
    };
    const ItemValueFn value = keepWithTotals
                                  ? ItemValueFn([&](int k) { return keptTexts[keptField(k)]; },
                                                [&](int k) { return keptBytes[keptField(k)]; })
                                  : QueryColumnValue(*RowQuery);
    const RowMarkerFn markers = ReplaceRowMarkers;
    const auto next = [&](int record) {
        AtSectionLine(*this, section, 0, record, [&] { RowQuery->Next(); });
        return !RowQuery->Eof();
    };
    try {
        bool more = !RowQuery->Eof();
        if (!more)
            PrintNoData();
        for (int record = 1; more; ++record) {
            // A record read ahead that fails fails after the row of the one read before.
            std::exception_ptr aheadFailure;
            if (keepWithTotals) {
                keptTexts = FieldTexts(*RowQuery);
                keptBytes = FieldBytes(*RowQuery);
                try {
                    more = next(record + 1);
                } catch (...) {
                    aheadFailure = std::current_exception();
                    more = false;
                }
                if (!more && !aheadFailure)
                    BeforeLastPlainRow(*this);
            }
            RowAdvance = 0;
            CarryOutSectionLines(*this, section, 1, record, TKeywordSet::RowData, value, markers);
            EndRow(&TZRPrinterData::PrintPageSections);
            if (aheadFailure)
                std::rethrow_exception(aheadFailure);
            if (!keepWithTotals)
                more = next(record + 1);
        }
    } catch (...) {
        RowQuery->Close(); // stops the reading
        throw;
    }
    RowQuery->Close();
}

void TZRPrinterData::EndRow(void (TZRPrinterData::*printPageSections)()) {
    CurrentRow = AddRows(CurrentRow, RowAdvance, RowHeight);
    // A wrapped text that began the page has printed on it only if the row drew more there:
    // one whose last line filled the page before leaves the new page empty.
    const std::optional<std::size_t> wrapped = std::exchange(PageFlow.WrapPageStart, std::nullopt);
    PageFlow.RowsOnPage = !wrapped || OpsOnPage(*this) > *wrapped;
    if (CurrentRow >= MaxRow)
        BeginNextPage(*this, printPageSections);
}

} // namespace zr
