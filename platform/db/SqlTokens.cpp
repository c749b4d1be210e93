#include "SqlTokens.h"

#include <algorithm>

namespace zr {

namespace {

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// ASCII digits only: a digit of another script is beyond 0x80 and so counts as a word character.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The first character of a name or keyword: a letter, "_" or any character beyond ASCII.
bool IsWordStart(QChar c) {
    return IsAsciiLetter(c) || c == u'_' || c.unicode() >= 0x80;
}

// Since "$" continues a word, "a$b$" is a single word and opens no dollar-quoted text.
bool IsWordPart(QChar c) {
    return IsWordStart(c) || IsDigit(c) || c == u'$';
}

bool NestsComments(SqlDialect dialect) {
    return dialect == SqlDialect::PostgreSQL || dialect == SqlDialect::SqlServer;
}

class Tokenizer {
public:
    Tokenizer(QStringView sql, SqlDialect dialect) : sql_(sql), dialect_(dialect) {}

    // Call it once: the tokens are moved out and at_ stays at the end.
    std::vector<SqlToken> Run() {
        while (at_ < sql_.size())
            Step();
        return std::move(tokens_);
    }

private:
    // Gives a null character past the end, so the readers can look ahead without checking bounds.
    QChar At(qsizetype i) const { return i < sql_.size() ? sql_[i] : QChar(); }

    // Every branch must move at_ on by at least one character, or Run would not end.
    void Step() {
        const QChar c = sql_[at_];
        const QChar next = At(at_ + 1);
        if (IsWordStart(c))
            Word();
        else if (IsDigit(c))
            Number();
        else if (c == u'\'')
            Quoted(at_, at_ + 1, u'\'', true, dialect_ == SqlDialect::MySQL);
        else if (c == u'"')
            Quoted(at_, at_ + 1, u'"', true, dialect_ == SqlDialect::MySQL);
        else if (c == u'[' && (dialect_ == SqlDialect::SQLite || dialect_ == SqlDialect::SqlServer))
            Quoted(at_, at_ + 1, u']', dialect_ == SqlDialect::SqlServer, false);
        else if (c == u'`' && (dialect_ == SqlDialect::SQLite || dialect_ == SqlDialect::MySQL))
            Quoted(at_, at_ + 1, u'`', true, false);
        else if (c == u'-' && next == u'-' && LineCommentAfterDashes())
            LineComment();
        else if (c == u'#' && dialect_ == SqlDialect::MySQL)
            LineComment();
        else if (c == u'/' && next == u'*' && !MySqlCodeComment())
            BlockComment();
        else if (c == u'$' && dialect_ == SqlDialect::PostgreSQL)
            Dollar();
        else
            ++at_;
    }

    // A name or keyword; on PostgreSQL an E or e right before a quote opens a text in which
    // a backslash escapes.
    void Word() {
        const qsizetype begin = at_;
        while (at_ < sql_.size() && IsWordPart(sql_[at_]))
            ++at_;
        // Only a word of exactly one letter counts, so the quote after "TYPE" opens an ordinary
        // text. The token begins at the E, while the scan begins after the quote.
        if (dialect_ == SqlDialect::PostgreSQL && at_ - begin == 1 &&
            (sql_[begin] == u'E' || sql_[begin] == u'e') && At(at_) == u'\'')
            Quoted(begin, at_ + 1, u'\'', true, true);
    }

    // Digits, a decimal part and an exponent that has digits: "1e'x'" is the number 1 and
    // then the word e, as PostgreSQL reads it.
    void Number() {
        while (IsDigit(At(at_)))
            ++at_;
        if (At(at_) == u'.')
            for (++at_; IsDigit(At(at_));)
                ++at_;
        if (At(at_) == u'e' || At(at_) == u'E') {
            // Looks ahead without moving at_: in "1e+x" no digit follows, so at_ stays on the e
            // and Word reads it next.
            qsizetype digits = at_ + 1;
            if (At(digits) == u'+' || At(digits) == u'-')
                ++digits;
            if (IsDigit(At(digits)))
                for (at_ = digits; IsDigit(At(at_));)
                    ++at_;
        }
    }

    // Scans from inside for the closing quote and records the token from begin. For 'a''b' at
    // position 0 the doubled quote at 2 is stepped over as a pair, and the quote at 5 has no twin,
    // so End is 6.
    void Quoted(qsizetype begin, qsizetype inside, QChar close, bool doubling,
                bool backslashEscapes) {
        qsizetype i = inside;
        qsizetype end = -1;
        while (i < sql_.size()) {
            const QChar c = sql_[i];
            // Tested before the closing quote, so that an escaped quote does not end the text. A
            // backslash as the last character takes i past the end, which is why an unclosed token
            // ends at sql_.size() and not at i.
            if (backslashEscapes && c == u'\\') {
                i += 2;
            } else if (c != close) {
                ++i;
            } else if (doubling && At(i + 1) == close) {
                i += 2;
            } else {
                end = i + 1;
                break;
            }
        }
        Add({SqlToken::Kind::Quoted, begin, end < 0 ? sql_.size() : end, end >= 0, close, doubling,
             backslashEscapes});
    }

    // MySQL reads "--" as a comment only before a blank or a control character.
    bool LineCommentAfterDashes() const {
        // On MySQL "5--3" therefore stays code, while the other dialects start a comment at the
        // dashes.
        if (dialect_ != SqlDialect::MySQL)
            return true;
        const QChar after = At(at_ + 2);
        return !after.isNull() && after.unicode() <= u' ';
    }

    // MySQL carries out what stands in /*! ... */ and reads the hints in /*+ ... */.
    bool MySqlCodeComment() const {
        // Such a comment gets no token: Step goes on through its inside as code, and quotes in
        // there become tokens of their own.
        return dialect_ == SqlDialect::MySQL && (At(at_ + 2) == u'!' || At(at_ + 2) == u'+');
    }

    // Up to the end of the line, which is no part of it.
    void LineComment() {
        // A comment that ends with the text and not with a line break is recorded as not closed.
        qsizetype end = at_;
        while (end < sql_.size() && sql_[end] != u'\n' && sql_[end] != u'\r')
            ++end;
        AddComment(end, end < sql_.size());
    }

    void BlockComment() {
        int depth = 0;
        qsizetype i = at_;
        while (i < sql_.size()) {
            if (sql_[i] == u'/' && At(i + 1) == u'*' && (depth == 0 || NestsComments(dialect_))) {
                ++depth;
                i += 2;
            } else if (sql_[i] == u'*' && At(i + 1) == u'/') {
                i += 2;
                if (--depth == 0)
                    break;
            } else {
                ++i;
            }
        }
        AddComment(i, depth == 0);
    }

    // A positional parameter ($1), or a $tag$ that opens a text running to the same tag.
    void Dollar() {
        qsizetype i = at_ + 1;
        // IsWordPart would not do here, as it would run over the "$" that ends the tag. A tag
        // cannot start with a digit, which leaves "$1" to the branch below.
        if (IsWordStart(At(i)))
            while (IsWordStart(At(i)) || IsDigit(At(i)))
                ++i;
        if (At(i) != u'$') {
            ++at_;
            while (IsDigit(At(at_)))
                ++at_;
            return;
        }
        // The tag includes both dollar signs. In "$a$x$a$" it is "$a$", the search from 3 finds it
        // at 4, and End is 7. Upper and lower case must match.
        const QStringView tag = sql_.sliced(at_, i + 1 - at_);
        const qsizetype close = sql_.indexOf(tag, i + 1);
        const qsizetype end = close < 0 ? sql_.size() : close + tag.size();
        Add({SqlToken::Kind::DollarQuoted, at_, end, close >= 0, QChar(), false, false});
    }

    // The comment begins at at_, so a caller must not have moved at_ yet.
    void AddComment(qsizetype end, bool closed) {
        Add({SqlToken::Kind::Comment, at_, end, closed, QChar(), false, false});
    }

    void Add(const SqlToken& token) {
        tokens_.push_back(token);
        at_ = token.End;
    }

    // A view only: the text must outlive the tokenizer. The tokens hold positions, not characters.
    QStringView sql_;
    SqlDialect dialect_;
    qsizetype at_ = 0;
    std::vector<SqlToken> tokens_;
};

} // namespace

std::vector<SqlToken> SqlTokensOf(QStringView sql, SqlDialect dialect) {
    // Every token begins at one of these characters: a text without them has none, and most
    // statements are read this way several times as their values are placed.
    const bool none = std::none_of(sql.begin(), sql.end(), [](QChar c) {
        switch (c.unicode()) {
        case u'\'':
        case u'"':
        case u'[':
        case u'`':
        case u'-':
        case u'#':
        case u'/':
        case u'$':
            return true;
        default:
            return false;
        }
    });
    if (none)
        return {};
    return Tokenizer(sql, dialect).Run();
}

// Each token gives way to as many blanks as it has characters, so positions in the result match
// those in the statement and the later tokens stay valid during the loop.
QString BlankedTokens(QStringView sql, const std::vector<SqlToken>& tokens) {
    QString code = sql.toString();
    for (const SqlToken& token : tokens)
        code.replace(token.Begin, token.End - token.Begin, QString(token.End - token.Begin, u' '));
    return code;
}

} // namespace zr
