#include "FailurePlace.h"
#include "GroupTotals.h"
#include "ItemLine.h"
#include "LevelSections.h"
#include "PageBreaks.h"
#include "PassQuery.h"
#include "RowMarkers.h"
#include "ZRPrinterData.h"

#include "../platform/Exception.h"
#include "../platform/db/TADOQuery.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace zr {

namespace {

// A level's totals statement is read below the place of the level's statement as if by this
// record: after those of the level's records.
constexpr int TotalsRecord = std::numeric_limits<int>::max() - 1; // room for the one after

// The statement of a level's totals for the parent's current record, bound where it can be:
// none where the totals are the rows' own records (the same line), which are added up again.
std::optional<TBoundStatement> TotalsStatement(const TZRPrinterData& job,
                                               const TLevelSections& level, const TADOQuery* parent,
                                               SqlDialect dialect) {
    if (level.Totals.Count() == 0 || level.Totals[0] == level.Rows[0])
        return std::nullopt;
    return job.BindFields(level.Totals[0], parent, dialect);
}

// The statements of a level, one for each record of its parent's query, where the level's
// query reads ahead (else none), each with the level's totals statement for the record: they
// cannot change from record to record, as the parent's query keeps its records. Up to the
// first that is not bound or does not expand: that one fails, if it does, in its own turn.
std::vector<TLevelStatement> StatementsOfLevel(const TZRPrinterData& job, int level,
                                               TADOQuery& parent, int records) {
    std::vector<TLevelStatement> statements;
    TADOQuery* const query = job.LevelQueries[level].get();
    const TLevelSections sections = SectionsOfLevel(job, level);
    const TStringList& rows = sections.Rows;
    if (!query || rows.Count() == 0 || !query->ReadsAhead())
        return statements;
    try {
        const SqlDialect dialect = query->Dialect();
        for (int record = 0; record < records; ++record, parent.Next()) {
            std::optional<TBoundStatement> bound = job.BindFields(rows[0], &parent, dialect);
            if (!bound)
                break;
            // The code is mostly the same from record to record: kept once.
            if (!statements.empty() && bound->Parts == statements.back().Bound.Parts)
                bound->Parts = statements.back().Bound.Parts;
            QString text = bound->Text(); // the statement ExpandFields makes
            std::optional<TBoundStatement> totals =
                TotalsStatement(job, sections, &parent, dialect);
            if (totals && totals->Text() == text)
                totals.reset(); // the rows' own statement once expanded
            statements.push_back({std::move(text), std::move(*bound), std::move(totals)});
        }
    } catch (const Exception&) {
    }
    parent.First();
    return statements;
}

// The statements of a level whose records open ahead are expected this many records before
// their turn: sent earlier, they would wait in the server's queue before those needed sooner.
constexpr int OpenAheadLead = 2;

// How many of a level's first statements are expected at once: all on the deepest level,
// whose records are read in turn; the lead on a level whose records open ahead, the rest as
// the records before them print.
int ExpectedAtOnce(const TZRPrinterData& job, int level,
                   const std::vector<TLevelStatement>& below) {
    return IsDeepest(job, level) ? int(below.size())
                                 : std::min(int(below.size()), OpenAheadLead + 1);
}

} // namespace

// One level of a grouped report: a row per record of the level's query, each followed by the
// rows of the next level for it, then the level's totals block. The level's query stays on
// its record while the levels below print on their own queries. Where the connection reads
// ahead, the statements of the next level for the records are expected, and the next
// record's query of the next level is opened while the record prints (OpenAhead), so that
// the statements below it are on their way before their turn.
void TZRPrinterData::PrintGroupLevel(int level, TADOQuery* parent, const TReadPlace& place,
                                     const TLevelStatement* own,
                                     std::optional<TOpenedLevel> opened) {
    const TLevelSections sections = SectionsOfLevel(*this, level);
    if (sections.Rows.Count() == 0)
        return;
    TADOQuery* query = LevelQueries[level].get();
    if (!query)
        throw Exception(QCoreApplication::translate(
                            "ZRPrinterData", "The query of grouping level %1 could not be created")
                            .arg(level));

    QString statement;
    int records = 0;
    std::vector<TLevelStatement> below;
    if (opened && own) {
        statement = own->Text;
        records = opened->Records;
        below = std::move(opened->Below);
    } else {
        records = AtSectionLine(*this, sections.Rows, 0, 0, [&] {
            const SqlDialect dialect = query->Dialect();
            // Bound, the statement's code is the same from record to record, and kept prepared.
            std::optional<TBoundStatement> bound =
                own ? std::optional(own->Bound) : BindFields(sections.Rows[0], parent, dialect);
            statement = own     ? own->Text
                        : bound ? bound->Text()
                                : ExpandFields(sections.Rows[0], parent, dialect);
            return OpenRecords(*query, statement, std::move(bound));
        });
        below = StatementsBelow(level, *query, records, place);
    }
    if (records == 0) {
        query->Close();
        if (level == 1)
            PrintNoData();
        return;
    }
    const ItemValueFn value = QueryColumnValue(*query);
    const RowMarkerFn markers = ReplaceRowMarkers;
    std::optional<TOpenedLevel> next; // the next record's level below, opened ahead
    for (int record = 0; record < records; ++record) {
        BeforeGroupRow(*this, level, *query, record + 1 == records);
        RowAdvance = 0;
        CarryOutSectionLines(*this, sections.Rows, 1, record + 1, TKeywordSet::GroupRows, value,
                             markers);
        EndRow(&TZRPrinterData::PrintGroupPageSections);
        if (level < 4) {
            std::optional<TOpenedLevel> current = std::move(next);
            next.reset();
            if (current)
                std::swap(LevelQueries[level + 1], AheadQueries[level + 1]);
            if (!IsDeepest(*this, level + 1))
                ExpectBelow(level + 1, place, below, record + OpenAheadLead + 1, 1);
            if (record + 1 < int(below.size()))
                next = OpenAhead(level + 1, below[record + 1], PlaceBelow(place, record + 1));
            PrintGroupLevel(level + 1, query, PlaceBelow(place, record),
                            record < int(below.size()) ? &below[record] : nullptr,
                            std::move(current));
        }
        query->Next();
    }
    PrintGroupTotals(level, *query, sections.Rows[0], statement, sections.Totals, parent);
}

std::optional<TOpenedLevel> TZRPrinterData::OpenAhead(int level, const TLevelStatement& statement,
                                                      const TReadPlace& place) {
    if (IsDeepest(*this, level))
        return std::nullopt;
    std::unique_ptr<TADOQuery>& ahead = AheadQueries[level];
    if (!ahead) {
        ahead = std::make_unique<TADOQuery>();
        ahead->SetConnection(LevelQueries[level]->Connection());
    }
    try {
        const int records = OpenRecords(*ahead, statement.Text, statement.Bound);
        return TOpenedLevel{records, StatementsBelow(level, *ahead, records, place)};
    } catch (const Exception&) {
        ahead->Close();
        return std::nullopt;
    }
}

std::vector<TLevelStatement> TZRPrinterData::StatementsBelow(int level, TADOQuery& query,
                                                             int records, const TReadPlace& place) {
    if (records == 0 || IsDeepest(*this, level))
        return {};
    std::vector<TLevelStatement> below = StatementsOfLevel(*this, level + 1, query, records);
    ExpectBelow(level + 1, place, below, 0, ExpectedAtOnce(*this, level + 1, below));
    return below;
}

void TZRPrinterData::ExpectBelow(int level, const TReadPlace& place,
                                 const std::vector<TLevelStatement>& below, int first, int count) {
    const int last = std::min(first + count, int(below.size()));
    if (first >= last)
        return;
    std::vector<TBoundStatement> statements;
    statements.reserve(last - first);
    for (int record = first; record < last; ++record)
        statements.push_back(below[record].Bound);
    TADOQuery& query = *LevelQueries[level];
    query.Expect(place, first, statements);
    for (int record = first; record < last; ++record)
        if (below[record].Totals)
            query.Expect(PlaceBelow(place, record), TotalsRecord, {*below[record].Totals});
}

// The totals block of a level: the records of the totals query added up, one block. The
// query still holds the records of the level's rows: a totals statement that is the rows' own
// (the same line, or the same text once expanded) selects the same records, so they are added
// up without running it again.
void TZRPrinterData::PrintGroupTotals(int level, TADOQuery& query, const QString& rowsLine,
                                      const QString& rowsStatement, const TStringList& section,
                                      TADOQuery* parent) {
    if (section.Count() == 0) {
        query.Close();
        return;
    }
    // The totals of the records, none when the totals query has no record.
    const std::optional<TGroupTotals> totals =
        AtSectionLine(*this, section, 0, 0, [&]() -> std::optional<TGroupTotals> {
            const SqlDialect dialect = query.Dialect();
            // Bound as it was expected with the level's statement (StatementsOfLevel).
            std::optional<TBoundStatement> bound =
                TotalsStatement(*this, SectionsOfLevel(*this, level), parent, dialect);
            const QString statement = section[0] == rowsLine ? rowsStatement
                                      : bound                ? bound->Text()
                                              : ExpandFields(section[0], parent, dialect);
            int records = query.RecordCount();
            if (statement == rowsStatement)
                query.First();
            else
                records = OpenRecords(query, statement, std::move(bound));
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
