#include "PassQuery.h"

#include "../platform/db/TADOQuery.h"

namespace zr {

int OpenRecords(TADOQuery& query, const QString& statement) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(statement);
    query.Open();
    query.Last();
    query.First();
    return query.RecordCount();
}

} // namespace zr
