#pragma once

#include "platform/Graphics.h"

#include <QString>
#include <bitset>

namespace zr {

class TStringList;

// A set of single-byte characters (codes 0 to 255).
using TCharSet = std::bitset<256>;

// "B", "I", "U", "S" for bold, italic, underline and strike-out, in this order; "X" for none.
QString FontStyleToLetters(const TFontStyles& style);
// Each of the letters B, I, U, S anywhere in the text (any case) sets its style.
TFontStyles LettersToFontStyle(const QString& letters);

// The next run of characters of text from position on that holds no delimiter; delimiters
// before it are skipped. position moves past the token; the empty text means the text is used
// up. Start with position 0.
QString NextToken(const QString& text, qsizetype& position, const QString& delimiters);
// The members of the set in ascending code.
QString CharSetToString(const TCharSet& set);
// Appends the tokens of text between the delimiters of the set to strings; runs of delimiters
// count as one, and delimiters at either end give nothing.
void SplitByCharSet(const QString& text, const TCharSet& delimiters, TStringList& strings);

} // namespace zr
