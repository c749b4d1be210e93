/*
 * Recognises statements whose result can't change because they select only quoted texts and
 * numbers, and keeps their results by statement text. Read looks a text up and copies out the kept
 * columns; after a miss the caller reads the database and offers the result to Keep, which stores
 * it only if SelectsLiteralsAlone agrees.
 */
#include "LiteralResults.h"

#include "NumberLiterals.h"
#include "SqlTokens.h"

namespace zr {

bool SelectsLiteralsAlone(QStringView sql, SqlDialect dialect) {
    // The code with each quoted text as a lone quote; any other token (a quoted name, a
    // comment, a dollar-quoted text) makes it something else.
    QString code;
    qsizetype from = 0;
    for (const SqlToken& token : SqlTokensOf(sql, dialect)) {
        if (token.TokenKind != SqlToken::Kind::Quoted || token.Close != u'\'' || !token.Closed)
            return false;
        // "SELECT 'Kund, AB', 2" becomes "SELECT ', 2": a comma inside a text is gone before the
        // list is split at commas.
        code += sql.mid(from, token.Begin - from);
        code += u'\'';
        from = token.End;
    }
    code += sql.mid(from);
    QStringView statement = QStringView(code).trimmed();
    if (statement.endsWith(u';'))
        statement = statement.chopped(1);
    constexpr QStringView Select = u"select";
    if (!statement.startsWith(Select, Qt::CaseInsensitive))
        return false;
    const QStringView list = statement.mid(Select.size());
    // Refuses a longer word such as "selected", yet accepts "select'a'", where the quote itself
    // ends the keyword.
    if (list.isEmpty() || (!list.front().isSpace() && list.front() != u'\''))
        return false;
    for (QStringView item : list.split(u',')) {
        item = item.trimmed();
        // An alias, an expression or an empty item fails here: "'a' as b" leaves "' as b", which
        // is neither form.
        if (item != u"'" && !SingleNumberLiteral(item))
            return false;
    }
    return true;
}

std::optional<qsizetype> LiteralResults::Read(const QString& text,
                                              std::vector<ResultColumn>& columns) {
    const Result* kept = kept_.Use(text);
    if (!kept)
        return std::nullopt;
    columns = kept->Columns;
    return kept->Records;
}

void LiteralResults::Keep(const QString& text, SqlDialect dialect,
                          const std::vector<ResultColumn>& columns, qsizetype records) {
    if (SelectsLiteralsAlone(text, dialect))
        kept_.Keep(text, Result{columns, records});
}

} // namespace zr
