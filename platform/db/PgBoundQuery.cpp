#include "PgBoundQuery.h"

#include "NumberLiterals.h"
#include "PgCursorText.h"

namespace zr {

namespace {

unsigned OidOf(PgLiteralType type) {
    switch (type) {
    case PgLiteralType::Int4:
        return 23;
    case PgLiteralType::Int8:
        return 20;
    case PgLiteralType::Numeric:
        break;
    }
    return 1700;
}

} // namespace

std::optional<PgBoundQuery> PgBoundQueryOf(const TBoundStatement& bound) {
    const QString code = bound.Code([](qsizetype i) { return QStringLiteral("$%1").arg(i + 1); });
    const std::optional<qsizetype> queryLength = PgCursorTextLength(code);
    if (!queryLength || bound.Values.isEmpty())
        return std::nullopt;
    PgBoundQuery query{code.first(*queryLength).toUtf8(), {}, {}};
    for (const QString& value : bound.Values) {
        const std::optional<QString> literal = SingleNumberLiteral(value);
        if (!literal)
            return std::nullopt;
        query.Types.push_back(OidOf(PostgresLiteralType(*literal)));
        query.Values.push_back(literal->toLatin1());
    }
    return query;
}

} // namespace zr
