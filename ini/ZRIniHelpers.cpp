/*
 * Turns font styles into letters and back, and cuts text at delimiter characters, with a position
 * variable carrying the scan from one token to the next.
 */
#include "ZRIniHelpers.h"

#include "platform/SysUtils.h"
#include "platform/TStringList.h"

#include <algorithm>

namespace zr {

QString FontStyleToLetters(const TFontStyles& style) {
    QString letters;
    if (style.Bold)
        letters += u'B';
    if (style.Italic)
        letters += u'I';
    if (style.Underline)
        letters += u'U';
    if (style.StrikeOut)
        letters += u'S';
    // "X" marks a font without styles; LettersToFontStyle reads it back as all off, since it looks
    // only for its four letters.
    return letters.isEmpty() ? QStringLiteral("X") : letters;
}

TFontStyles LettersToFontStyle(const QString& letters) {
    const QString upper = UpperCase(letters);
    TFontStyles style;
    style.Bold = upper.contains(u'B');
    style.Italic = upper.contains(u'I');
    style.Underline = upper.contains(u'U');
    style.StrikeOut = upper.contains(u'S');
    return style;
}

QString NextToken(const QString& text, qsizetype& position, const QString& delimiters) {
    const qsizetype n = text.size();
    qsizetype start = std::max<qsizetype>(position, 0);
    while (start < n && delimiters.contains(text[start]))
        ++start;
    qsizetype end = start;
    while (end < n && !delimiters.contains(text[end]))
        ++end;
    // Left on the delimiter that ended the token. In "a,,b" the first call returns "a" and leaves
    // 1; the second skips both commas, returns "b" and leaves 4.
    position = end;
    return text.mid(start, end - start);
}

QString CharSetToString(const TCharSet& set) {
    QString members;
    for (std::size_t code = 0; code < set.size(); ++code)
        if (set.test(code))
            members += QChar(char16_t(code));
    return members;
}

void SplitByCharSet(const QString& text, const TCharSet& delimiters, TStringList& strings) {
    const QString delimiterText = CharSetToString(delimiters);
    qsizetype position = 0;
    // Runs of delimiters are skipped, so an empty token can only mean the end of the text, and
    // empty fields are not added.
    for (QString token = NextToken(text, position, delimiterText); !token.isEmpty();
         token = NextToken(text, position, delimiterText))
        strings.Add(token);
}

} // namespace zr
