#include "PgStatementCache.h"

#include "../Exception.h"
#include "PgResults.h"

#include <algorithm>

namespace zr {

namespace {

constexpr std::size_t KeptStatements = 16;

} // namespace

QByteArray PgStatementCache::Take(const QByteArray& code, const std::vector<unsigned>& types) {
    const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& kept) {
        return kept.Types == types && kept.Code == code;
    });
    if (found != kept_.end()) {
        std::rotate(found, found + 1, kept_.end());
        return kept_.back().Name;
    }
    const QByteArray name = "zr_bound_" + QByteArray::number(++prepared_);
    const PgResultHandle result(PQprepare(connection_, name.constData(), code.constData(),
                                          int(types.size()), types.data()));
    if (!PgSucceeded(result.get()))
        throw EDatabaseError(PgServerMessage(connection_, result.get()));
    if (kept_.size() == KeptStatements) {
        // Not undone by a rollback; a failure (in a failed transaction) leaves the statement
        // to the end of the session.
        PQclear(PQexec(connection_, "DEALLOCATE " + kept_.front().Name));
        kept_.erase(kept_.begin());
    }
    kept_.push_back({code, types, name});
    return name;
}

} // namespace zr
