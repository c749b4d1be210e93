/*
 * Puts a value into an SQL statement and accepts the edit only if it left the statement's
 * structure alone. PlaceSqlValue tokenizes the statement, escapes the value for the quote around
 * the placeholder or demands plain numbers outside quotes, replaces the placeholder and tokenizes
 * again. The new tokens must equal the old ones moved by the change in length, which catches what
 * escaping cannot cover. The questions about a position use the same tokenizer, so they agree with
 * it on what is quoted.
 */
#include "SqlValuePlacement.h"

#include "../Exception.h"
#include "SqlTokens.h"

#include <QCoreApplication>
#include <algorithm>

namespace zr {

namespace {

// Both bounds are strict: text put in at Begin lands before the opening quote, and End is already
// past the closing one. The pointer aims into the given vector and is valid only as long as that
// is.
const SqlToken* TokenAround(const std::vector<SqlToken>& tokens, qsizetype at) {
    for (const SqlToken& token : tokens)
        if (token.Begin < at && at < token.End)
            return &token;
    return nullptr;
}

// With doubling, O'Brien inside '...' becomes O''Brien. SQLite's [...] has neither kind of escape,
// so a ] comes out unchanged and is left to PlaceSqlValue's token comparison to refuse.
QString Escaped(QStringView value, const SqlToken& token) {
    QString escaped = value.toString();
    if (token.BackslashEscapes)
        escaped.replace(u'\\', QStringLiteral("\\\\"));
    if (token.Doubling)
        escaped.replace(token.Close, QString(2, token.Close));
    return escaped;
}

// The tokens of the statement once length characters at position at have become
// length + delta: those after move, the one around grows.
std::vector<SqlToken> Shifted(std::vector<SqlToken> tokens, qsizetype at, qsizetype delta) {
    // With a 3-character placeholder at 10 and a 5-character value, delta is 2: a token 9..14
    // becomes 9..16, and one at 20..25 becomes 22..27.
    for (SqlToken& token : tokens) {
        if (token.Begin > at)
            token.Begin += delta;
        if (token.End > at)
            token.End += delta;
    }
    return tokens;
}

QString WhatItStandsIn(const SqlToken* token) {
    if (!token)
        return QCoreApplication::translate("TADOQuery", "the SQL statement around it");
    switch (token->TokenKind) {
    case SqlToken::Kind::Comment:
        return QCoreApplication::translate("TADOQuery", "the SQL comment it stands in");
    case SqlToken::Kind::DollarQuoted:
        return QCoreApplication::translate("TADOQuery", "the dollar-quoted text it stands in");
    case SqlToken::Kind::Quoted:
        break;
    }
    return QCoreApplication::translate("TADOQuery", "the quoted name it stands in");
}

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// The word of the code that ends at end.
QStringView WordBefore(QStringView code, qsizetype end) {
    qsizetype begin = end;
    while (begin > 0 && IsWordCharacter(code[begin - 1]))
        --begin;
    return code.sliced(begin, end - begin);
}

// Matches whole words only: BY is found in "order by a" but not in "bytes" or "standby".
bool HasWord(QStringView code, QStringView word) {
    for (qsizetype at = 0; (at = code.indexOf(word, at, Qt::CaseInsensitive)) >= 0; ++at)
        if ((at == 0 || !IsWordCharacter(code[at - 1])) &&
            (at + word.size() == code.size() || !IsWordCharacter(code[at + word.size()])))
            return true;
    return false;
}

} // namespace

bool MayStandAsColumnPosition(QStringView statement, qsizetype at, SqlDialect dialect) {
    const QStringView before = statement.first(at);
    const QString code = BlankedTokens(before, SqlTokensOf(before, dialect));
    qsizetype end = code.size();
    while (end > 0 && (code[end - 1].isSpace() || code[end - 1] == u'('))
        --end;
    // After a comma the neighbouring word is just another list item, so the whole text before it
    // is searched: "ORDER BY a, " gives true through its BY.
    if (end > 0 && code[end - 1] == u',') {
        const QStringView list = QStringView(code).first(end - 1);
        return HasWord(list, u"BY") || HasWord(list, u"DISTINCT");
    }
    const QStringView word = WordBefore(code, end);
    return word.compare(u"BY", Qt::CaseInsensitive) == 0 ||
           word.compare(u"ON", Qt::CaseInsensitive) == 0;
}

bool StandsOutsideQuotes(QStringView statement, qsizetype at, SqlDialect dialect) {
    return !TokenAround(SqlTokensOf(statement, dialect), at);
}

bool IsNumberList(QStringView value) {
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return k < value.size() ? value[k] : QChar(); };
    // Takes one sign at most, so "--1" fails at the digits.
    const auto skipSign = [&] { i += at(i) == u'+' || at(i) == u'-'; };
    const auto skipDigits = [&] { // whether there was one
        const qsizetype from = i;
        while (at(i) >= u'0' && at(i) <= u'9')
            ++i;
        return i > from;
    };
    const auto skipSeparators = [&](bool commas) {
        const qsizetype from = i;
        while (at(i) == u' ' || at(i) == u'\t' || (commas && at(i) == u','))
            ++i;
        return i > from;
    };
    skipSeparators(false);
    while (i < value.size()) {
        skipSign();
        if (!skipDigits())
            return false;
        if (at(i) == u'.') {
            ++i;
            if (!skipDigits())
                return false;
        }
        if (at(i) == u'e' || at(i) == u'E') {
            ++i;
            skipSign();
            if (!skipDigits())
                return false;
        }
        // A run of blanks and commas counts as one separator, and only the last number may go
        // without: "1, 2 3" passes, "1-2" does not.
        if (!skipSeparators(true) && i < value.size())
            return false;
    }
    return true;
}

// Replaces as many characters as the placeholder has, without checking that it stands there. The
// first two refusals leave the statement untouched; the last one comes after the replacement, so
// the statement then already holds the value.
QString PlaceSqlValue(QString& statement, qsizetype at, QStringView placeholder, QStringView value,
                      SqlDialect dialect) {
    if (value.contains(QChar(0)))
        throw EDatabaseError(
            QCoreApplication::translate(
                "TADOQuery", "The value of %1 holds a NUL character, which no SQL statement can "
                             "carry")
                .arg(placeholder));
    const std::vector<SqlToken> before = SqlTokensOf(statement, dialect);
    const SqlToken* around = TokenAround(before, at);
    if (!around && !IsNumberList(value))
        throw EDatabaseError(QCoreApplication::translate(
                                 "TADOQuery", "The value of %1 is no number and stands outside "
                                              "quotes in the SQL statement: put %1 inside quotes")
                                 .arg(placeholder));
    const QString inserted = around && around->TokenKind == SqlToken::Kind::Quoted
                                 ? Escaped(value, *around)
                                 : value.toString();
    statement.replace(at, placeholder.size(), inserted);
    if (SqlTokensOf(statement, dialect) !=
        Shifted(before, at, inserted.size() - placeholder.size()))
        throw EDatabaseError(
            QCoreApplication::translate("TADOQuery", "The value of %1 would change %2")
                .arg(placeholder, WhatItStandsIn(around)));
    return inserted;
}

} // namespace zr
