#include "FailurePlace.h"
#include "ItemLine.h"
#include "ZRPrinterData.h"

#include "../platform/db/LiteralResults.h"
#include "../platform/db/TADOQuery.h"

#include <QScopeGuard>
#include <limits>
#include <optional>

namespace zr {

namespace {

// A page section's statement as the bound form without values that the connection sends
// ahead, where it reads ahead: the runs of the next two pages are expected (ExpectPageRuns).
// None for a statement of literals alone, whose result the connection keeps.
std::optional<TBoundStatement> PageStatementAhead(TADOQuery& query, const QString& statement) {
    if (!query.ReadsAhead() || SelectsLiteralsAlone(statement, query.Dialect()))
        return std::nullopt;
    return TBoundStatement{{statement}, {}};
}

// Page sections' statements are read before the statements of the records they print
// among; each text at places of its own.
TReadPlace PageStatementPlace(const QString& statement) {
    return {std::numeric_limits<int>::min(), int(qHash(statement) & 0xffffff)};
}

// Expects a page section's runs of the two pages after this one, at one place for the even
// pages and one for the odd: the first page expects both, each later page the run two pages
// on, in the place of its own run, which its read has taken. Two pages ahead, the run is
// sent with the records' statements before it is read (one page ahead, through ODBC, a page
// often came before them, and its run went alone).
void ExpectPageRuns(TADOQuery& query, const TBoundStatement& ahead, const QString& statement,
                    int page) {
    const TReadPlace place = PageStatementPlace(statement);
    if (page <= 1)
        query.Expect(place, 0, {ahead, ahead});
    else
        query.Expect(place, page % 2, {ahead});
}

} // namespace

// A page section: its query's first record, its item lines carried out in order. The query
// is closed when the section ends, also after an error. A section without a query (an empty
// first line) reads the empty text for every line, as a record of empty texts would give it,
// without a statement whose columns would be bounded by the database. Where the connection
// reads ahead, the section's statement for the next pages is sent ahead (PageStatementAhead).
void TZRPrinterData::PrintSection(const TStringList& section) {
    if (section.Count() == 0)
        return;
    const auto carryOutLines = [&](const ItemValueFn& value) {
        CarryOutSectionLines(*this, section, 0, 0, TKeywordSet::PageSections, value);
    };
    if (section[0].isEmpty()) {
        carryOutLines([](int) { return QString(); });
        return;
    }
    TADOQuery& query = *SectionQuery;
    const auto close = qScopeGuard([&] { query.Close(); });
    AtSectionLine(*this, section, 0, 0, [&] {
        query.Close();
        query.SQL().Clear();
        query.SQL().Add(section[0]);
        const QString statement = ExpandParams(query.SQL()[0], query.Dialect());
        query.SQL().SetStrings(0, statement);
        const std::optional<TBoundStatement> ahead = PageStatementAhead(query, statement);
        query.SetBound(ahead);
        query.Open();
        if (ahead)
            ExpectPageRuns(query, *ahead, statement, PreviewPrinter->PageCount());
    });
    carryOutLines(QueryColumnValue(query));
}

} // namespace zr
