#include "FailurePlace.h"
#include "ItemLine.h"
#include "ZRPrinterData.h"

#include "../platform/db/TADOQuery.h"

#include <QScopeGuard>

namespace zr {

// A page section: its query's first record, its item lines carried out in order. The query
// is closed when the section ends, also after an error. A section without a query (an empty
// first line) reads the empty text for every line, as a record of empty texts would give it,
// without a statement whose columns would be bounded by the database.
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
        query.SQL().SetStrings(0, ExpandParams(query.SQL()[0], query.Dialect()));
        query.Open();
    });
    carryOutLines(QueryColumnValue(query));
}

} // namespace zr
