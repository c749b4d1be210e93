#include "LevelReader.h"

#include "FailurePlace.h"
#include "LevelSections.h"
#include "PassQuery.h"
#include "ZRPrinterData.h"

#include "../platform/Exception.h"
#include "../platform/db/TADOQuery.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <utility>

namespace zr {

namespace {

// A level's totals statement is read below the place of the level's statement as if by this
// record: after those of the level's records.
constexpr int TotalsRecord = std::numeric_limits<int>::max() - 1; // room for the one after

// The statements of a level whose records open ahead are expected this many records before
// their turn: sent earlier, they would wait in the server's queue before those needed sooner.
constexpr int OpenAheadLead = 2;

} // namespace

TLevelReader::TLevelReader(TZRPrinterData& job) : job_(job) {}

TLevelReader::~TLevelReader() {
    for (auto& query : ahead_)
        if (query)
            query->Close();
}

int TLevelReader::Open(int level, TADOQuery* parent, const TReadPlace& place) {
    std::optional<Opened> opened = level > 1 ? MoveAbove(level, place) : std::nullopt;
    const TStringList& rows = SectionsOfLevel(job_, level).Rows;
    TADOQuery* query = job_.LevelQueries[level].get();
    if (!query)
        throw Exception(QCoreApplication::translate(
                            "ZRPrinterData", "The query of grouping level %1 could not be created")
                            .arg(level));
    Level& above = levels_[level - 1];
    const Statement* own =
        level > 1 && place.back() < int(above.Below.size()) ? &above.Below[place.back()] : nullptr;
    Level& current = levels_[level];
    current.Next.reset();
    current.Totals.reset();
    if (own)
        current.Totals.emplace(own->Totals);
    if (opened && own) {
        current.Ran = own->Text;
        current.Below = std::move(opened->Below);
        return opened->Records;
    }
    const int records = AtSectionLine(job_, rows, 0, 0, [&] {
        const SqlDialect dialect = query->Dialect();
        // Bound, the statement's code is the same from record to record, and kept prepared.
        std::optional<TBoundStatement> bound =
            own ? std::optional(own->Bound) : job_.BindFields(rows[0], parent, dialect);
        current.Ran = own     ? own->Text
                      : bound ? bound->Text()
                              : job_.ExpandFields(rows[0], parent, dialect);
        return OpenRecords(*query, current.Ran, std::move(bound));
    });
    current.Below = StatementsBelow(level, *query, records, place);
    return records;
}

std::optional<TLevelReader::Opened> TLevelReader::MoveAbove(int below, const TReadPlace& place) {
    Level& above = levels_[below - 1];
    std::optional<Opened> opened = std::move(above.Next);
    above.Next.reset();
    if (opened)
        std::swap(job_.LevelQueries[below], ahead_[below]);
    // Nothing is read ahead for the records of the deepest level, nor without statements.
    if (IsDeepest(job_, below) || above.Below.empty())
        return opened;
    const TReadPlace abovePlace(place.begin(), place.end() - 1);
    const int record = place.back();
    ExpectBelow(below, abovePlace, above.Below, record + OpenAheadLead + 1, 1);
    if (record + 1 < int(above.Below.size()))
        above.Next = OpenAhead(below, above.Below[record + 1], PlaceBelow(abovePlace, record + 1));
    return opened;
}

int TLevelReader::OpenTotals(int level, TADOQuery& query, const TADOQuery* parent) {
    const TLevelSections sections = SectionsOfLevel(job_, level);
    const QString& rowsStatement = levels_[level].Ran;
    const SqlDialect dialect = query.Dialect();
    // Bound as it was expected with the level's statement (StatementsOfLevel).
    const std::optional<std::optional<TBoundStatement>>& made = levels_[level].Totals;
    std::optional<TBoundStatement> bound = made ? *made : TotalsStatement(level, parent, dialect);
    const QString statement = sections.Totals[0] == sections.Rows[0] ? rowsStatement
                              : bound                                ? bound->Text()
                                      : job_.ExpandFields(sections.Totals[0], parent, dialect);
    if (statement != rowsStatement)
        return OpenRecords(query, statement, std::move(bound));
    const int records = query.RecordCount();
    query.First();
    return records;
}

// None where the totals are the rows' own records (the same line), which are added up again.
std::optional<TBoundStatement> TLevelReader::TotalsStatement(int level, const TADOQuery* parent,
                                                             SqlDialect dialect) const {
    const TLevelSections sections = SectionsOfLevel(job_, level);
    if (sections.Totals.Count() == 0 || sections.Totals[0] == sections.Rows[0])
        return std::nullopt;
    return job_.BindFields(sections.Totals[0], parent, dialect);
}

// One statement for each record of the parent's query, where the level's query reads ahead
// (else none), each with the level's totals statement for the record: they cannot change from
// record to record, as the parent's query keeps its records. Up to the first that is not
// bound or does not expand: that one fails, if it does, in its own turn.
std::vector<TLevelReader::Statement> TLevelReader::StatementsOfLevel(int level, TADOQuery& parent,
                                                                     int records) const {
    std::vector<Statement> statements;
    TADOQuery* const query = job_.LevelQueries[level].get();
    const TStringList& rows = SectionsOfLevel(job_, level).Rows;
    if (!query || rows.Count() == 0 || !query->ReadsAhead())
        return statements;
    try {
        const SqlDialect dialect = query->Dialect();
        for (int record = 0; record < records; ++record, parent.Next()) {
            std::optional<TBoundStatement> bound = job_.BindFields(rows[0], &parent, dialect);
            if (!bound)
                break;
            // The code is mostly the same from record to record: kept once.
            if (!statements.empty() && bound->Parts == statements.back().Bound.Parts)
                bound->Parts = statements.back().Bound.Parts;
            QString text = bound->Text(); // the statement ExpandFields makes
            std::optional<TBoundStatement> totals = TotalsStatement(level, &parent, dialect);
            if (totals && totals->Text() == text)
                totals.reset(); // the rows' own statement once expanded
            statements.push_back({std::move(text), std::move(*bound), std::move(totals)});
        }
    } catch (const Exception&) {
    }
    parent.First();
    return statements;
}

// How many of a level's first statements are expected at once: all on the deepest level,
// whose records are read in turn; the lead on a level whose records open ahead, the rest as
// the records before them print.
int TLevelReader::ExpectedAtOnce(int level, const std::vector<Statement>& below) const {
    return IsDeepest(job_, level) ? int(below.size())
                                  : std::min(int(below.size()), OpenAheadLead + 1);
}

// On the level's second query, for a level with one below it; none where it fails: the
// statement runs again in its turn.
std::optional<TLevelReader::Opened> TLevelReader::OpenAhead(int level, const Statement& statement,
                                                            const TReadPlace& place) {
    std::unique_ptr<TADOQuery>& ahead = ahead_[level];
    if (!ahead) {
        ahead = std::make_unique<TADOQuery>();
        ahead->SetConnection(job_.LevelQueries[level]->Connection());
    }
    try {
        const int records = OpenRecords(*ahead, statement.Text, statement.Bound);
        return Opened{records, StatementsBelow(level, *ahead, records, place)};
    } catch (const Exception&) {
        ahead->Close();
        return std::nullopt;
    }
}

// The statements of the level below for the query's records (the level's, for a parent's
// record at the place), the first of them expected; none on the deepest level, or where the
// connection does not read ahead.
std::vector<TLevelReader::Statement>
TLevelReader::StatementsBelow(int level, TADOQuery& query, int records, const TReadPlace& place) {
    if (records == 0 || IsDeepest(job_, level))
        return {};
    std::vector<Statement> below = StatementsOfLevel(level + 1, query, records);
    ExpectBelow(level + 1, place, below, 0, ExpectedAtOnce(level + 1, below));
    return below;
}

// Expects the statements of a level for count records below a place from first, as far as
// there are statements, each followed by its totals statement.
void TLevelReader::ExpectBelow(int level, const TReadPlace& place,
                               const std::vector<Statement>& below, int first, int count) {
    const int last = std::min(first + count, int(below.size()));
    if (first >= last)
        return;
    std::vector<TBoundStatement> statements;
    statements.reserve(last - first);
    for (int record = first; record < last; ++record)
        statements.push_back(below[record].Bound);
    TADOQuery& query = *job_.LevelQueries[level];
    query.Expect(place, first, statements);
    for (int record = first; record < last; ++record)
        if (below[record].Totals)
            query.Expect(PlaceBelow(place, record), TotalsRecord, {*below[record].Totals});
}

} // namespace zr
