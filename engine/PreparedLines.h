#pragma once

#include "ItemKeywords.h"
#include "LineCache.h"
#include "MarkedLines.h"

#include "../platform/Graphics.h"

#include <QStringView>
#include <memory>

namespace zr {

// What an item line is, from its text as the template has it.
struct TLineKind {
    bool Select = false; // a line beginning with "SELECT", which the passes pass over
    TItem Item = TItem::None;
    bool Quoted = false; // holds a "'"
};

// The arguments of a text item: x, y, size, the text (a part of the line) and the width.
struct TTextArgs {
    int X = 0, Y = 0, Size = 0;
    QStringView Text;
    int Width = 0;
};

class TNumberPattern;

// The arguments of a "NUMBER" line: place, size, width, style and its pattern made.
struct TNumberArgs {
    int X = 0, Y = 0, Size = 0, Width = 0;
    TFontStyles Style;
    std::shared_ptr<const TNumberPattern> Pattern;
};

// The item lines as the passes work them out, kept per line (see TLineCache). Each value is
// made from its line's text alone (and the number format of the process), so that runs of
// one loaded template share them.
struct TPreparedLines {
    TMarkedLines Marked;          // the lines with their row markers replaced
    TLineCache<TLineKind> Kinds;  // of the template's lines
    TLineCache<QString> Unquoted; // the lines with "'" with their first two taken out
    TLineCache<TTextArgs> Texts;  // of text item lines, as the passes hand them over
    TLineCache<TNumberArgs> Numbers;
};

} // namespace zr
