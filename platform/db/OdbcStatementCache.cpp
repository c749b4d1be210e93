#include "OdbcStatementCache.h"

#include <algorithm>
#include <sql.h>

namespace zr {

namespace {

constexpr std::size_t KeptStatements = 16;

} // namespace

void OdbcStatementFree::operator()(void* statement) const {
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
}

OdbcStatement OdbcStatementCache::Take(const QString& code) {
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [&](const Kept& kept) { return kept.Code == code; });
    if (found == kept_.end())
        return nullptr;
    OdbcStatement statement = std::move(found->Statement);
    kept_.erase(found);
    return statement;
}

void OdbcStatementCache::Keep(const QString& code, OdbcStatement statement) {
    if (kept_.size() == KeptStatements)
        kept_.erase(kept_.begin());
    kept_.push_back({code, std::move(statement)});
}

} // namespace zr
