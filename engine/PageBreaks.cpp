#include "PageBreaks.h"

#include "FailurePlace.h"
#include "ItemLine.h"
#include "LevelSections.h"
#include "PassQuery.h"
#include "RowMarkers.h"
#include "ZRPrinterData.h"

#include "../platform/db/TADOQuery.h"

#include <algorithm>

namespace zr {

namespace {

// Whether less than keep millimetres remain above MaxRow at the row position.
bool TooLittleRoom(const TZRPrinterData& job, int keep) {
    return keep > 0 && qint64(job.MaxRow) - job.CurrentRow < keep;
}

// Whether the record the query is on has no rows on the level below: the level below's
// query is run for it (only for a record whose totals keep it).
bool NoRowsBelow(TZRPrinterData& job, int level, TADOQuery& query) {
    if (level == 3 || SectionsOfLevel(job, level + 1).Rows.Count() == 0)
        return true;
    const TStringList& below = SectionsOfLevel(job, level + 1).Rows;
    TADOQuery probe;
    probe.SetConnection(query.Connection());
    const int records = AtSectionLine(job, below, 0, 0, [&] {
        return OpenRecords(probe, job.ExpandFields(below[0], &query, probe.Dialect()));
    });
    probe.Close();
    return records == 0;
}

// The TOTALKEEP of the levels whose totals block the record may be the last row before: the
// records from that level down to this one are each their query's last. The largest
// applies; it does when the record has no rows below it either (NoRowsBelow).
int TotalKeepOfRecord(const TZRPrinterData& job, int level) {
    int keep = 0;
    for (int n = level; n >= 1 && job.PageFlow.Last[n]; --n)
        if (SectionsOfLevel(job, n).Totals.Count() > 0)
            keep = std::max(keep, job.PageRules.TotalKeepOfLevel[n]);
    return keep;
}

const TStringList& ContinuedOfLevel(const TZRPrinterData& job, int level) {
    return level == 1 ? job.RowCont1Section : job.RowCont2Section;
}

// A continued heading: its query's first record, with the fields of the level's record
// (an empty first line reads empty texts), carried out as a row is; no page test.
void PrintContinued(TZRPrinterData& job, int level) {
    const TStringList& section = ContinuedOfLevel(job, level);
    TADOQuery* const record = job.PageFlow.Records[level];
    const RowMarkerFn markers = ReplaceRowMarkers;
    job.RowAdvance = 0;
    if (section[0].isEmpty()) {
        CarryOutSectionLines(
            job, section, 1, 0, TKeywordSet::ContinuedHeading, [](int) { return QString(); },
            markers);
    } else {
        TADOQuery& query = *job.SectionQuery;
        const int records = AtSectionLine(job, section, 0, 0, [&] {
            return OpenRecords(query, job.ExpandFields(section[0], record, query.Dialect()));
        });
        if (records > 0)
            CarryOutSectionLines(job, section, 1, 0, TKeywordSet::ContinuedHeading,
                                 QueryColumnValue(query), markers);
        query.Close();
    }
    job.CurrentRow = AddRows(job.CurrentRow, job.RowAdvance, job.RowHeight);
}

// The continued headings before the first row after a page break: of each level up to
// depth under whose record both that row and the last row before the break stand.
void PrintContinuedHeadings(TZRPrinterData& job, int depth) {
    if (!job.PageFlow.ContinuedFrom)
        return;
    const std::array<int, 4> from = *job.PageFlow.ContinuedFrom;
    job.PageFlow.ContinuedFrom.reset();
    for (int level = 1; level <= std::min(depth, 2); ++level) {
        if (from[level] != job.PageFlow.Serial[level])
            return;
        if (ContinuedOfLevel(job, level).Count() > 0)
            PrintContinued(job, level);
    }
}

} // namespace

std::size_t OpsOnPage(const TZRPrinterData& job) {
    const TPreviewPrinter& printer = *job.PreviewPrinter;
    return printer.Pages(printer.PageCount() - 1).Ops.size();
}

void BeginNextPage(TZRPrinterData& job, void (TZRPrinterData::*printPageSections)()) {
    job.PreviewPrinter->NewPage();
    job.CurrentRow = job.StartRow;
    job.PageFlow.RowsOnPage = false;
    job.PageFlow.ContinuedFrom = job.PageFlow.Serial;
    (job.*printPageSections)();
}

void BeforeLastPlainRow(TZRPrinterData& job) {
    if (job.PageFlow.RowsOnPage && TooLittleRoom(job, job.PageRules.TotalKeep))
        BeginNextPage(job, &TZRPrinterData::PrintPageSections);
}

void BeforeGroupRow(TZRPrinterData& job, int level, TADOQuery& query, bool last) {
    if (!job.PageRules.Any() && job.RowCont1Section.Count() == 0 &&
        job.RowCont2Section.Count() == 0)
        return;
    TPageFlow& flow = job.PageFlow;
    flow.Records[level] = &query;
    flow.Last[level] = last;
    const TPageRules& rules = job.PageRules;
    // The level below is asked for its rows only where the totals would move the record.
    const bool breaks =
        flow.RowsOnPage &&
        (rules.BeginsPage(level) || TooLittleRoom(job, rules.Keep[level]) ||
         (TooLittleRoom(job, TotalKeepOfRecord(job, level)) && NoRowsBelow(job, level, query)));
    if (breaks)
        BeginNextPage(job, &TZRPrinterData::PrintGroupPageSections);
    ++flow.Serial[level];
    if (level == 1 && rules.PageReset1)
        job.PreviewPrinter->BeginPageGroup();
    PrintContinuedHeadings(job, level);
}

void BeforeGroupTotals(TZRPrinterData& job, int level) {
    PrintContinuedHeadings(job, level - 1);
}

} // namespace zr
