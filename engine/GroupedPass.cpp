#include "FailurePlace.h"
#include "GroupTotals.h"
#include "ItemLine.h"
#include "PassQuery.h"
#include "RowMarkers.h"
#include "ZRPrinterData.h"

#include "../platform/Exception.h"
#include "../platform/db/TADOQuery.h"

#include <optional>
#include <vector>

namespace zr {

namespace {

struct LevelSections {
    const TStringList& Rows;
    const TStringList& Totals;
};

LevelSections SectionsOfLevel(const TZRPrinterData& job, int level) {
    switch (level) {
    case 1:
        return {job.Row1Section, job.RowTotal1Section};
    case 2:
        return {job.Row2Section, job.RowTotal2Section};
    case 3:
        return {job.Row3Section, job.RowTotal3Section};
    case 4:
        return {job.Row4Section, job.RowTotal4Section};
    }
    throw Exception(QStringLiteral("There is no grouping level %1").arg(level));
}

// Whether a level prints no level below it.
bool IsDeepest(const TZRPrinterData& job, int level) {
    return level == 4 || SectionsOfLevel(job, level + 1).Rows.Count() == 0;
}

// The bound statements of a level, one for each record of its parent's query, where the
// level's query reads ahead (else none): they cannot change from record to record, as the
// parent's query keeps its records. Up to the first that is not bound or does not expand: that
// one fails, if it does, in its own turn.
std::vector<TBoundStatement> StatementsOfLevel(const TZRPrinterData& job, int level,
                                               TADOQuery& parent, int records) {
    std::vector<TBoundStatement> statements;
    TADOQuery* const query = job.LevelQueries[level].get();
    const TStringList& rows = SectionsOfLevel(job, level).Rows;
    if (!query || rows.Count() == 0 || !query->ReadsAhead())
        return statements;
    try {
        const SqlDialect dialect = query->Dialect();
        for (int record = 0; record < records; ++record, parent.Next()) {
            std::optional<TBoundStatement> bound = job.BindFields(rows[0], &parent, dialect);
            if (!bound)
                break;
            // The code is mostly the same from record to record: kept once.
            if (!statements.empty() && bound->Parts == statements.back().Parts)
                bound->Parts = statements.back().Parts;
            statements.push_back(std::move(*bound));
        }
    } catch (const Exception&) {
    }
    parent.First();
    return statements;
}

} // namespace

// One level of a grouped report: a row per record of the level's query, each followed by the
// rows of the next level for it, then the level's totals block. The level's query stays on
// its record while the levels below print on their own queries. Where the next level is the
// deepest, its statements for the records (and the bound statement that follows them, when
// all are bound) are given to its query to be read ahead. own is the level's bound statement
// for the parent's record where the level above has made it already.
void TZRPrinterData::PrintGroupLevel(int level, TADOQuery* parent, const TBoundStatement* own,
                                     const TBoundStatement* following) {
    const LevelSections sections = SectionsOfLevel(*this, level);
    if (sections.Rows.Count() == 0)
        return;
    TADOQuery* query = LevelQueries[level].get();
    if (!query)
        throw Exception(
            QStringLiteral("The query of grouping level %1 could not be created").arg(level));

    QString statement;
    const int records = AtSectionLine(*this, sections.Rows, 0, 0, [&] {
        const SqlDialect dialect = query->Dialect();
        statement = ExpandFields(sections.Rows[0], parent, dialect);
        // Bound, the statement's code is the same from record to record, and kept prepared.
        return OpenRecords(*query, statement,
                           own ? std::optional(*own)
                               : BindFields(sections.Rows[0], parent, dialect));
    });
    if (records == 0) {
        query->Close();
        return;
    }
    const std::vector<TBoundStatement> below =
        level < 4 ? StatementsOfLevel(*this, level + 1, *query, records)
                  : std::vector<TBoundStatement>();
    const bool allBound = int(below.size()) == records;
    if (!below.empty() && IsDeepest(*this, level + 1)) {
        std::vector<TBoundStatement> expected = below;
        if (allBound && following)
            expected.push_back(*following);
        LevelQueries[level + 1]->Expect(expected);
    }
    const ItemValueFn value = QueryColumnValue(*query);
    const RowMarkerFn markers = ReplaceRowMarkers;
    for (int record = 0; record < records; ++record) {
        RowAdvance = 0;
        CarryOutSectionLines(*this, sections.Rows, 1, record + 1, TKeywordSet::GroupRows, value,
                             markers);
        EndRow(&TZRPrinterData::PrintGroupPageSections);
        // The statement after the records below this one: the next record's, or after the
        // last the one that follows this level.
        const TBoundStatement* next = record + 1 == records            ? following
                                      : record + 1 < int(below.size()) ? &below[record + 1]
                                                                       : nullptr;
        if (level < 4)
            PrintGroupLevel(level + 1, query, record < int(below.size()) ? &below[record] : nullptr,
                            next);
        query->Next();
    }
    PrintGroupTotals(*query, sections.Rows[0], statement, sections.Totals, parent);
}

// The totals block of a level: the records of the totals query added up, one block. The
// query still holds the records of the level's rows: a totals statement that is the rows' own
// (the same line, or the same text once expanded) selects the same records, so they are added
// up without running it again.
void TZRPrinterData::PrintGroupTotals(TADOQuery& query, const QString& rowsLine,
                                      const QString& rowsStatement, const TStringList& section,
                                      TADOQuery* parent) {
    if (section.Count() == 0) {
        query.Close();
        return;
    }
    // The totals of the records, none when the totals query has no record.
    const std::optional<TGroupTotals> totals =
        AtSectionLine(*this, section, 0, 0, [&]() -> std::optional<TGroupTotals> {
            const QString statement = section[0] == rowsLine
                                          ? rowsStatement
                                          : ExpandFields(section[0], parent, query.Dialect());
            int records = query.RecordCount();
            if (statement == rowsStatement)
                query.First();
            else
                records = OpenRecords(query, statement);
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

    const ItemValueFn value = [&totals](int k) {
        if (k > totals->Count())
            throw ColumnIndexError(k, totals->Count());
        return totals->Text(k - 1);
    };
    const RowMarkerFn markers = ReplaceRowMarkers;
    RowAdvance = 0;
    CarryOutSectionLines(*this, section, 1, 0, TKeywordSet::GroupTotals, value, markers);
    EndRow(&TZRPrinterData::PrintGroupPageSections);
}

} // namespace zr
