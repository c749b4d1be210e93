#include "FailurePlace.h"
#include "GroupTotals.h"
#include "ItemLine.h"
#include "LevelSections.h"
#include "PageBreaks.h"
#include "RowMarkers.h"
#include "ZRPrinterData.h"

#include "../platform/Exception.h"
#include "../platform/db/TADOQuery.h"

#include <optional>

namespace zr {

// One level of a grouped report: a row per record of the level's query, each followed by the
// rows of the next level for it, then the level's totals block. The level's query stays on
// its record while the levels below print on their own queries, which the level reader
// opens, ahead of their turn where the connection reads ahead (LevelReader.h).
void TZRPrinterData::PrintGroupLevel(int level, TADOQuery* parent, const TReadPlace& place) {
    const TLevelSections sections = SectionsOfLevel(*this, level);
    if (sections.Rows.Count() == 0)
        return;
    const int records = Levels.Open(level, parent, place);
    TADOQuery* query = LevelQueries[level].get();
    if (records == 0) {
        query->Close();
        if (level == 1)
            PrintNoData();
        return;
    }
    const ItemValueFn value = QueryColumnValue(*query);
    const RowMarkerFn markers = ReplaceRowMarkers;
    for (int record = 0; record < records; ++record) {
        BeforeGroupRow(*this, level, *query, record + 1 == records);
        RowAdvance = 0;
        CarryOutSectionLines(*this, sections.Rows, 1, record + 1, TKeywordSet::GroupRows, value,
                             markers);
        EndRow(&TZRPrinterData::PrintGroupPageSections);
        if (level < 4)
            PrintGroupLevel(level + 1, query, PlaceBelow(place, record));
        query->Next();
    }
    PrintGroupTotals(level, *query, sections.Totals, parent);
}

// The totals block of a level: the records of the totals query (TLevelReader::OpenTotals)
// added up, one block.
void TZRPrinterData::PrintGroupTotals(int level, TADOQuery& query, const TStringList& section,
                                      TADOQuery* parent) {
    if (section.Count() == 0) {
        query.Close();
        return;
    }
    // The totals of the records, none when the totals query has no record.
    const std::optional<TGroupTotals> totals =
        AtSectionLine(*this, section, 0, 0, [&]() -> std::optional<TGroupTotals> {
            const int records = Levels.OpenTotals(level, query, parent);
            std::optional<TGroupTotals> added;
            if (records > 0) {
                added.emplace(query);
                added->AddRecords(query, records);
            }
            query.Close();
            return added;
        });
    if (!totals)
        return;

    const auto column = [&totals](int k) {
        if (k > totals->Count())
            throw ColumnIndexError(k, totals->Count());
        return k - 1;
    };
    const ItemValueFn value([&](int k) { return totals->Text(column(k)); },
                            [&](int k) { return totals->Bytes(column(k)); },
                            [&](int k) { return totals->TextNumber(column(k)); });
    const RowMarkerFn markers = ReplaceRowMarkers;
    BeforeGroupTotals(*this, level);
    RowAdvance = 0;
    CarryOutSectionLines(*this, section, 1, 0, TKeywordSet::GroupTotals, value, markers);
    EndRow(&TZRPrinterData::PrintGroupPageSections);
}

} // namespace zr
