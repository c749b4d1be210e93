#include "PassQuery.h"

#include "../platform/db/TADOQuery.h"

namespace zr {

int OpenRecords(TADOQuery& query, const QString& statement, std::optional<TBoundStatement> bound) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(statement);
    query.SetBound(std::move(bound));
    query.Open();
    query.Last();
    query.First();
    return query.RecordCount();
}

} // namespace zr
