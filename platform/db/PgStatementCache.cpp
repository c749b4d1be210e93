#include "PgStatementCache.h"

#include "../Exception.h"
#include "PgResults.h"

namespace zr {

bool PgStatementCache::Holds(const QByteArray& code, const std::vector<unsigned>& types) {
    return kept_.Use(std::pair(code, types)) != nullptr;
}

QByteArray PgStatementCache::Take(const QByteArray& code, const std::vector<unsigned>& types,
                                  std::optional<QByteArray>& deallocated) {
    std::pair key(code, types);
    if (const QByteArray* kept = kept_.Use(key))
        return *kept;
    const QByteArray name = "zr_bound_" + QByteArray::number(++prepared_);
    const PgResultHandle result(PQprepare(connection_, name.constData(), code.constData(),
                                          int(types.size()), types.data()));
    if (!PgSucceeded(result.get()))
        throw EDatabaseError(PgServerMessage(connection_, result.get()));
    // Not undone by a rollback; a failure (in a failed transaction) leaves the statement to the
    // end of the session.
    deallocated = kept_.Keep(std::move(key), name);
    if (deallocated)
        PQclear(PQexec(connection_, "DEALLOCATE " + *deallocated));
    return name;
}

} // namespace zr
