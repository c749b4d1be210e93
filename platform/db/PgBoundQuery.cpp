#include "PgBoundQuery.h"

#include "NumberLiterals.h"
#include "PgCursorText.h"
#include "RecentlyUsed.h"

namespace zr {

namespace {

// The code of the parts as the server runs it, $1, $2... in the places of the values; none
// where it is not one query that a cursor could read.
std::optional<QByteArray> ServerCode(const TBoundStatement& bound) {
    const QString code = bound.Code([](qsizetype i) { return QStringLiteral("$%1").arg(i + 1); });
    const std::optional<qsizetype> queryLength = PgCursorTextLength(code);
    if (!queryLength)
        return std::nullopt;
    return code.first(*queryLength).toUtf8();
}

} // namespace

std::optional<PgBoundQuery> PgBoundQueryOf(const TBoundStatement& bound) {
    // A level's statements share their parts from record to record: each code is made once.
    thread_local TRecentlyUsed<QStringList, std::optional<QByteArray>> codes;
    const std::optional<QByteArray>* code = codes.Use(bound.Parts);
    if (!code) {
        codes.Keep(bound.Parts, ServerCode(bound));
        code = codes.Use(bound.Parts);
    }
    if (!*code)
        return std::nullopt;
    PgBoundQuery query{**code, {}, {}};
    for (const QString& value : bound.Values) {
        const std::optional<QString> literal = SingleNumberLiteral(value);
        if (!literal)
            return std::nullopt;
        query.Types.push_back(PostgresLiteralType(*literal).Oid);
        query.Values.push_back(literal->toLatin1());
    }
    return query;
}

} // namespace zr
