#include "PassQuery.h"

#include "../platform/db/TADOQuery.h"

namespace zr {

int OpenRecords(TADOQuery& query, const QString& statement, QVariantList values) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(statement);
    query.SetBoundValues(std::move(values));
    query.Open();
    query.Last();
    query.First();
    return query.RecordCount();
}

} // namespace zr
