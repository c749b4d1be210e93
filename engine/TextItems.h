#pragma once

#include "PreparedLines.h"

#include <QString>
#include <QStringView>

namespace zr {

class TZRPrinterData;

// The text items. Each reads its arguments from the whole item line (keyword included) and,
// where it takes one, receives the value of its column; positions are millimetres. The
// arguments of a line are kept for the records after (TPreparedLines).

// Draws the lines of text (cut at "#13" and at line breaks) at (x, y): left-aligned for a
// width of 0, ending at x + width for a positive width, centred on x for a negative one.
void DrawTextLines(TZRPrinterData& job, int x, int y, int width, const QString& text, int size);
// Draws one line of text as it stands ("#13" and "¤" being no marks in it), placed as
// DrawTextLines places it.
void DrawTextLine(TZRPrinterData& job, int x, int y, int width, const QString& text, int size);
// Draws text wrapped to width, left-aligned. With mayBeginPage a line that reaches MaxRow
// begins a new page with "mall" and "newpage"; without it the text draws on.
void DrawWrappedText(TZRPrinterData& job, int x, int y, int width, const QString& text, int size,
                     bool mayBeginPage);

// The arguments x, y, size, text and width (the whole rest) of a line as the passes hand it
// over, kept for the records after.
TTextArgs KeptTextArgs(TZRPrinterData& job, const QString& line);
// The value, or where it is empty the text the line gives.
QString ValueOr(const QString& value, QStringView text);

void TextItem(TZRPrinterData& job, const QString& line, const QString& value);
void WrapTextItem(TZRPrinterData& job, const QString& line, const QString& value,
                  bool mayBeginPage);
void FontTextItem(TZRPrinterData& job, const QString& line, const QString& value);
void FmtTextItem(TZRPrinterData& job, QStringView line, const QString& value);
void DateItem(TZRPrinterData& job, QStringView line, const QString& value);
void DateTimeItem(TZRPrinterData& job, QStringView line, const QString& value);
void PageCountItem(TZRPrinterData& job, QStringView line);
// "PAGETOTAL": the text with its first "%d" as the page number and its second as the number
// of pages of the document, placed as "TEXT" places it.
void PageTotalItem(TZRPrinterData& job, const QString& line);
void ZeroRowItem(TZRPrinterData& job, QStringView line);
void ZeroColItem(TZRPrinterData& job, QStringView line);

} // namespace zr
