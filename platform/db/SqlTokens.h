#pragma once

#include "SqlDialect.h"

#include <QString>
#include <vector>

namespace zr {

// A stretch of an SQL statement that is not code: a quoted text or name, or a comment.
struct SqlToken {
    enum class Kind { Quoted, DollarQuoted, Comment };
    Kind TokenKind = Kind::Quoted;
    qsizetype Begin = 0;           // the opening quote (or E, or the comment's first character)
    qsizetype End = 0;             // just after the closing quote; the text's end when it has none
    bool Closed = true;            // false when it runs to the text's end, never closed
    QChar Close;                   // Quoted: the closing quote
    bool Doubling = true;          // Quoted: whether a doubled closing quote stands for itself
    bool BackslashEscapes = false; // Quoted: whether a backslash escapes the next character

    bool operator==(const SqlToken&) const = default;
};

// The quoted texts, quoted names and comments of a statement, in order, as the database of
// the dialect reads them. Everything between them is code.
std::vector<SqlToken> SqlTokensOf(QStringView sql, SqlDialect dialect);

// The statement with the given tokens of it blanked out: what is left is code.
QString BlankedTokens(QStringView sql, const std::vector<SqlToken>& tokens);

} // namespace zr
