#include "ItemLine.h"
#include "ZRPrinterData.h"

#include "../platform/db/TADOQuery.h"

#include <QScopeGuard>

namespace zr {

namespace {

// The statement of a page section without a query: one record of empty texts, a column for
// every line and two more.
QString EmptyTextsStatement(int lineCount) {
    return QStringLiteral("Select '',") + QStringLiteral("'',").repeated(lineCount) +
           QStringLiteral("''");
}

} // namespace

// A page section: its query's first record, its item lines carried out in order. The query
// is closed when the section ends, also after an error.
void TZRPrinterData::PrintSection(const TStringList& section) {
    if (section.Count() == 0)
        return;
    TADOQuery& query = *SectionQuery;
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(section[0].isEmpty() ? EmptyTextsStatement(section.Count()) : section[0]);
    query.SQL().SetStrings(0, ExpandParams(query.SQL()[0], query.Dialect()));
    const auto close = qScopeGuard([&] { query.Close(); });
    query.Open();
    const ItemValueFn value = QueryColumnValue(query);
    for (int k = 0; k < section.Count(); ++k)
        CarryOutItemLine(*this, section[k], k, TKeywordSet::PageSections, value);
}

} // namespace zr
