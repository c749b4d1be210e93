#include "PgCursorText.h"

#include "SqlTokens.h"

#include <QRegularExpression>

namespace zr {

namespace {

// The statement with its quoted texts, names and comments blanked out: what is left is code.
std::optional<QString> CodeOf(QStringView sql) {
    const std::vector<SqlToken> tokens = SqlTokensOf(sql, SqlDialect::PostgreSQL);
    // A line comment may end with the text.
    for (const SqlToken& token : tokens)
        if (!token.Closed && sql[token.Begin] != u'-')
            return std::nullopt;
    return BlankedTokens(sql, tokens);
}

} // namespace

std::optional<qsizetype> PgCursorTextLength(QStringView sql) {
    static const QRegularExpression query(
        QStringLiteral("^[\\s(]*(select|values|table)\\b[^;]*(;\\s*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression into(QStringLiteral("\\binto\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    const std::optional<QString> code = CodeOf(sql);
    if (!code || !query.match(*code).hasMatch() || into.match(*code).hasMatch())
        return std::nullopt;
    const qsizetype end = code->indexOf(u';');
    return end < 0 ? sql.size() : end;
}

} // namespace zr
