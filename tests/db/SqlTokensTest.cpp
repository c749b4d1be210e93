/*
 * Checks how SQL text splits into quoted texts, dollar-quoted texts and comments under each
 * dialect's rules. Tokens turns what SqlTokensOf returns into short strings, and one table of
 * cases compares these with the expected lists. Text outside quotes and comments yields no token,
 * so a plain statement expects an empty list.
 */
#include "platform/db/SqlTokens.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// The tokens as "kind text": q a quoted text or name (qb when a backslash escapes in it),
// $ a dollar-quoted text, c a comment.
QStringList Tokens(const QString& sql, SqlDialect dialect) {
    QStringList tokens;
    for (const SqlToken& token : SqlTokensOf(sql, dialect)) {
        QString kind;
        switch (token.TokenKind) {
        case SqlToken::Kind::Quoted:
            kind = token.BackslashEscapes ? QStringLiteral("qb") : QStringLiteral("q");
            break;
        case SqlToken::Kind::DollarQuoted:
            kind = QStringLiteral("$");
            break;
        case SqlToken::Kind::Comment:
            kind = QStringLiteral("c");
            break;
        }
        // Begin and End bound a half-open range, so the expected texts include their quotes or
        // comment marks, and a line comment stops before its line break: "--a\r\n" gives "--a".
        tokens << kind + u' ' + sql.sliced(token.Begin, token.End - token.Begin);
    }
    return tokens;
}

TEST(SqlTokens, EachDialectReadsItsOwnQuotesAndComments) {
    using D = SqlDialect;
    // The same text often appears under several dialects. E'a\' ends at the second quote in
    // SQLite, where the backslash is ordinary and the E stays outside the token, but PostgreSQL
    // reads on past \' and includes the E. An unclosed quote runs to the end of the text, so where
    // brackets do not quote, [a'b] gives 'b].
    const struct {
        D Dialect;
        QString Sql;
        QStringList Expected;
    } cases[] = {
        {D::Standard, "select 'a''b', \"x\"\"y\" from t", {"q 'a''b'", "q \"x\"\"y\""}},
        {D::Standard,
         "a = 'it''s -- no comment' -- it's\nb",
         {"q 'it''s -- no comment'", "c -- it's"}},
        {D::Standard, "/* it's */ 'x' /* a /* b */ c", {"c /* it's */", "q 'x'", "c /* a /* b */"}},
        {D::Standard, "'open", {"q 'open"}},
        {D::Standard, "select a from t where b = 1.5e3 and c <> :DATA0", {}},
        {D::Standard, "-- to the end", {"c -- to the end"}},
        {D::Standard, "x --a\r\n'b'", {"c --a", "q 'b'"}},
        {D::Standard, "[a'b]", {"q 'b]"}},
        {D::SQLite, "[a'b] `c'd` 'e'", {"q [a'b]", "q `c'd`", "q 'e'"}},
        {D::SQLite, "[a]]b] ''", {"q [a]", "q ''"}}, // no escape inside brackets
        {D::SQLite, "/* /* */ 'x' */", {"c /* /* */", "q 'x'"}},
        {D::SQLite, "E'a\\' 'b'", {"q 'a\\'", "q 'b'"}},
        {D::SqlServer, "[a]]'b] N'c''d'", {"q [a]]'b]", "q 'c''d'"}},
        {D::SqlServer, "/* a /* b */ 'not' */ 'x'", {"c /* a /* b */ 'not' */", "q 'x'"}},
        {D::SqlServer, "`a'b`", {"q 'b`"}},
        {D::PostgreSQL, "E'a\\'b' e'\\\\' 'c\\'", {"qb E'a\\'b'", "qb e'\\\\'", "q 'c\\'"}},
        {D::PostgreSQL, "name'x' E'y'", {"q 'x'", "qb E'y'"}}, // E within a name is no prefix
        {D::PostgreSQL, "1e'a\\'' 2e5", {"qb e'a\\''"}},
        {D::PostgreSQL, "$$it's$$ $a$ $$ ' $a$ 'x'", {"$ $$it's$$", "$ $a$ $$ ' $a$", "q 'x'"}},
        {D::PostgreSQL, "a$$b$$ $1'c' $9a $x", {"q 'c'"}},
        {D::PostgreSQL, "$tag$ open", {"$ $tag$ open"}},
        {D::PostgreSQL, "[a'b]", {"q 'b]"}}, // no bracket quote
        {D::PostgreSQL, "/* a /* b */ 'not' */ 'x'", {"c /* a /* b */ 'not' */", "q 'x'"}},
        {D::MySQL, "'a\\'b' \"c\\\"d\" `e'f`", {"qb 'a\\'b'", "qb \"c\\\"d\"", "q `e'f`"}},
        {D::MySQL, "# it's\n1--'x' -- y", {"c # it's", "qb 'x'", "c -- y"}},
        {D::MySQL, "/*! 'x' */ /* 'y' */", {"qb 'x'", "c /* 'y' */"}},
        {D::Standard, "\u00e9'a' _'b' \u00e9$$'c'", {"q 'a'", "q 'b'", "q 'c'"}},
    };
    for (const auto& c : cases) {
        // The trace names the failing SQL, as all cases share one comparison.
        SCOPED_TRACE(c.Sql.toStdString());
        EXPECT_EQ(Tokens(c.Sql, c.Dialect), c.Expected);
    }
}

} // namespace
} // namespace zr::test
