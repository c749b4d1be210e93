/*
 * Lends prepared statements out by code, ownership moving with each handle.
 */
#include "OdbcStatementCache.h"

#include <sql.h>

namespace zr {

void OdbcStatementFree::operator()(void* statement) const {
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
}

OdbcStatement OdbcStatementCache::Take(const QString& code) {
    std::optional<OdbcStatement> kept = kept_.Take(code);
    // Moved out, so the caller's handle frees it unless given to Keep.
    return kept ? std::move(*kept) : nullptr;
}

void OdbcStatementCache::Keep(const QString& code, OdbcStatement statement) {
    kept_.Keep(code, std::move(statement));
}

} // namespace zr
