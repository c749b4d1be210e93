#include "TextItems.h"

#include "ItemArgs.h"
#include "PageBreaks.h"
#include "PreparedLines.h"
#include "ZRPrinterData.h"

#include "../platform/FormatSettings.h"
#include "../platform/SysUtils.h"
#include "../platform/db/TADOQuery.h"
#include "../preview/PageTotals.h"

#include <QScopeGuard>
#include <algorithm>
#include <utility>

namespace zr {

namespace {

constexpr QChar commaSign(0xA4); // "¤", printed as ","

QString Printed(const QString& line) {
    return QString(line).replace(commaSign, u',');
}

// Whether the text is one line as it stands: no "#" that could begin a "#13" and no line
// break. Most texts are, and need no list built from their parts.
bool IsOneLine(const QString& text) {
    return std::none_of(text.cbegin(), text.cend(),
                        [](QChar c) { return c == u'#' || c == u'\r' || c == u'\n'; });
}

// Whether the text is drawn as it stands: one line without a "¤". Most texts are, and are
// drawn without a copy.
bool IsPlainLine(const QString& text) {
    return IsOneLine(text) && !text.contains(commaSign);
}

// The lines of a text: cut at every "#13", each part split further at its line breaks;
// empty parts add no line.
QStringList BreakLines(const QString& text) {
    if (IsOneLine(text))
        return text.isEmpty() ? QStringList() : QStringList{text};
    TStringList lines;
    QStringView rest = text;
    while (!rest.isEmpty()) {
        const auto [part, after] = SplitToken(rest, u"#13");
        lines.AddText(part.toString());
        rest = after;
    }
    return lines.Lines();
}

bool IsBreakCharacter(QChar c) {
    return c == u' ' || c == u',' || c == u'-' || c == u'.';
}

// The length of the longest start of text that is at most width wide (0 when not even one
// character fits), found by doubling and then halving the length instead of measuring every
// start.
qsizetype FittingLength(TMetafileCanvas& canvas, const QString& text, int width) {
    const auto fits = [&](qsizetype length) {
        return canvas.TextWidth(text.first(length)) <= width;
    };
    qsizetype good = 0, bad = 1;
    while (bad < text.size() && fits(bad)) {
        good = bad;
        bad *= 2;
    }
    if (bad >= text.size()) {
        if (fits(text.size()))
            return text.size();
        bad = text.size();
    }
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

// Wraps one line: each output line is the longest start that fits and ends in a blank, ",",
// "-" or ".", or the first character alone when there is none; the rest goes on trimmed.
void WrapLine(TMetafileCanvas& canvas, const QString& line, int width, QStringList& out) {
    QString remainder = line;
    while (!remainder.isEmpty()) {
        const qsizetype fitting = FittingLength(canvas, remainder, width);
        if (fitting == remainder.size()) {
            out.append(remainder);
            return;
        }
        qsizetype cut = fitting;
        while (cut > 1 && !IsBreakCharacter(remainder[cut - 1]))
            --cut;
        cut = std::max<qsizetype>(cut, 1);
        out.append(remainder.first(cut));
        remainder = Trim(remainder.mid(cut));
    }
}

// "mall" and "newpage" on a page begun by a wrapped text. When the running pass reads the
// section query (the totals), they run on a query of their own on the same connection, so
// the items after the wrapped text still read the pass's record.
void PrintPageSectionsAtBreak(TZRPrinterData& job) {
    if (!job.SectionQuery || !job.SectionQuery->Active()) {
        job.PrintGroupPageSections();
        return;
    }
    TADOQuery own;
    own.SetConnection(job.SectionQuery->Connection());
    TADOQuery* const running = std::exchange(job.SectionQuery, &own);
    const auto restore = qScopeGuard([&] { job.SectionQuery = running; });
    job.PrintGroupPageSections();
}

// x, y and size, the arguments every text item begins with.
TTextArgs ReadPlace(ItemArgs& args) {
    TTextArgs read{};
    read.X = args.Number();
    read.Y = args.Number();
    read.Size = args.Number();
    return read;
}

// x, y, size, text and width, the width being the whole rest of the line.
TTextArgs ReadTextArgs(QStringView line) {
    ItemArgs args(line);
    TTextArgs read = ReadPlace(args);
    read.Text = args.Piece();
    read.Width = args.RestNumber();
    return read;
}

// x, y, size, width and text: the order of the date items.
TTextArgs ReadDateArgs(QStringView line) {
    ItemArgs args(line);
    TTextArgs read = ReadPlace(args);
    read.Width = args.Number();
    read.Text = args.Piece();
    return read;
}

// Where the lines of a text go, in device pixels: the left edge, the first line's top, the
// width and the step from line to line. The canvas font takes the text's size.
struct LinePlace {
    int left;
    qint64 top;
    int width, step;
};

LinePlace PlaceLines(TZRPrinterData& job, int x, int y, int width, int size) {
    job.PreviewPrinter->Canvas().Font().Size = size;
    return {job.PageX(x), job.PageY(y), job.MmToDeviceX(width), job.MmToDeviceY(job.RowHeight)};
}

// A date value read in the short date format or, where that does not read it, in the ISO
// form "2024-01-27" that SQLite keeps dates in. What reads neither way fails as the short
// date conversion does.
TDateTime ReadDateValue(const QString& value) {
    TDateTime date = 0;
    if (TryStrToDate(value, date))
        return date;
    FormatSettings iso = CurrentFormatSettings();
    iso.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    if (TryStrToDate(value, date, iso))
        return date;
    return StrToDate(value);
}

} // namespace

namespace {

// Draws the lines from the place, each a line lower, and raises RowAdvance to their number.
template <class Lines> void DrawLinesAt(TZRPrinterData& job, LinePlace place, const Lines& lines) {
    TKelMetaFileCanvas& canvas = job.PreviewPrinter->Canvas();
    job.RowAdvance = std::max(job.RowAdvance, int(std::size(lines)));
    for (const QString& drawn : lines) {
        const int textWidth = canvas.TextWidth(drawn);
        canvas.TextOut(ToInt(AlignedLeft(place.left, place.width, textWidth)), ToInt(place.top),
                       drawn, textWidth);
        place.top += place.step;
    }
}

} // namespace

QString ValueOr(const QString& value, QStringView text) {
    return value.isEmpty() ? text.toString() : value;
}

TTextArgs KeptTextArgs(TZRPrinterData& job, const QString& line) {
    return job.PreparedLines->Texts.Get(line, [&] { return ReadTextArgs(line); });
}

void DrawTextLine(TZRPrinterData& job, int x, int y, int width, const QString& text, int size) {
    const LinePlace place = PlaceLines(job, x, y, width, size);
    if (text.isEmpty())
        return;
    const QString lines[] = {text};
    DrawLinesAt(job, place, lines);
}

void DrawTextLines(TZRPrinterData& job, int x, int y, int width, const QString& text, int size) {
    if (IsPlainLine(text))
        return DrawTextLine(job, x, y, width, text, size);
    QStringList lines = BreakLines(text);
    for (QString& line : lines)
        line = Printed(line);
    DrawLinesAt(job, PlaceLines(job, x, y, width, size), lines);
}

void DrawWrappedText(TZRPrinterData& job, int x, int y, int width, const QString& text, int size,
                     bool mayBeginPage) {
    LinePlace place = PlaceLines(job, x, y, width, size);
    QStringList wrapped;
    for (const QString& line : BreakLines(text))
        WrapLine(job.PreviewPrinter->Canvas(), line, place.width, wrapped);
    const int count = int(wrapped.size());
    job.RowAdvance = std::max(job.RowAdvance, count);
    for (int j = 1; j <= count; ++j) {
        job.PreviewPrinter->Canvas().TextOut(place.left, ToInt(place.top), Printed(wrapped[j - 1]));
        place.top += place.step;
        if (mayBeginPage && place.top >= job.MmToDeviceY(job.MaxRow)) {
            job.RowAdvance = count - j;
            job.PreviewPrinter->NewPage();
            job.CurrentRow = job.StartRow;
            PrintPageSectionsAtBreak(job);
            job.PageFlow.WrapPageStart = OpsOnPage(job);
            place.top = job.MmToDeviceY(job.StartRow);
        }
    }
}

void TextItem(TZRPrinterData& job, const QString& line, const QString& value) {
    const TTextArgs a = KeptTextArgs(job, line);
    DrawTextLines(job, a.X, a.Y, a.Width, ValueOr(value, a.Text), a.Size);
}

void WrapTextItem(TZRPrinterData& job, const QString& line, const QString& value,
                  bool mayBeginPage) {
    const TTextArgs a = KeptTextArgs(job, line);
    DrawWrappedText(job, a.X, a.Y, a.Width, ValueOr(value, a.Text), a.Size, mayBeginPage);
}

void FontTextItem(TZRPrinterData& job, const QString& line, const QString& value) {
    const TTextArgs a = KeptTextArgs(job, line); // the font name stands where the text does
    if (value.isEmpty())
        return;
    TFont& font = job.PreviewPrinter->Canvas().Font();
    const QString saved = std::exchange(font.Name, a.Text.toString());
    DrawTextLines(job, a.X, a.Y, a.Width, value, a.Size);
    job.PreviewPrinter->Canvas().Font().Name = saved;
}

void FmtTextItem(TZRPrinterData& job, QStringView line, const QString& value) {
    ItemArgs args(line);
    TTextArgs a = ReadPlace(args);
    a.Text = args.Piece();
    a.Width = args.Number();
    const QStringView fontName = args.Piece();
    TFontStyles style;
    style.Bold = args.Flag();
    style.Italic = args.Flag();
    style.Underline = args.Flag();
    style.StrikeOut = args.Flag();

    TFont& font = job.PreviewPrinter->Canvas().Font();
    const QString saved = font.Name;
    if (!fontName.isEmpty())
        font.Name = fontName.toString();
    font.Style = style;
    DrawTextLines(job, a.X, a.Y, a.Width, ValueOr(value, a.Text), a.Size);
    TFont& after = job.PreviewPrinter->Canvas().Font();
    if (!fontName.isEmpty())
        after.Name = saved;
    after.Style = TFontStyles{};
}

void DateItem(TZRPrinterData& job, QStringView line, const QString& value) {
    const TTextArgs a = ReadDateArgs(line);
    QString drawn;
    if (!value.isEmpty())
        drawn = DateToStr(ReadDateValue(value));
    else if (a.Text.isEmpty())
        drawn = DateToStr(Now());
    else
        drawn = a.Text.toString();
    DrawTextLines(job, a.X, a.Y, a.Width, drawn, a.Size);
}

void DateTimeItem(TZRPrinterData& job, QStringView line, const QString& value) {
    const TTextArgs a = ReadDateArgs(line);
    QString drawn = value;
    if (drawn.isEmpty())
        drawn = a.Text.isEmpty() ? DateTimeToStr(Now()) : a.Text.toString();
    DrawTextLines(job, a.X, a.Y, a.Width, drawn, a.Size);
}

void PageCountItem(TZRPrinterData& job, QStringView line) {
    ItemArgs args(line);
    TTextArgs a = ReadPlace(args);
    a.Width = args.RestNumber();
    if (job.PageRules.PageReset1) { // the page within its group, known once the page has rows
        const LinePlace place = PlaceLines(job, a.X, a.Y, a.Width, a.Size);
        job.RowAdvance = std::max(job.RowAdvance, 1);
        job.PreviewPrinter->DrawPageTotal(place.left, ToInt(place.top), place.width,
                                          QStringLiteral("Sid: %d"));
        return;
    }
    DrawTextLines(job, a.X, a.Y, a.Width,
                  QStringLiteral("Sid: %1").arg(job.PreviewPrinter->PageCount()), a.Size);
}

// The text is one line; its page count is filled in when the document ends.
void PageTotalItem(TZRPrinterData& job, const QString& line) {
    const TTextArgs a = KeptTextArgs(job, line);
    if (a.Text.isEmpty())
        return;
    const LinePlace place = PlaceLines(job, a.X, a.Y, a.Width, a.Size);
    job.RowAdvance = std::max(job.RowAdvance, 1);
    job.PreviewPrinter->DrawPageTotal(place.left, ToInt(place.top), place.width,
                                      Printed(a.Text.toString()));
}

void ZeroRowItem(TZRPrinterData& job, QStringView line) {
    job.OffsetY = ItemArgs(line).RestNumber();
}

void ZeroColItem(TZRPrinterData& job, QStringView line) {
    job.OffsetX = ItemArgs(line).RestNumber();
}

} // namespace zr
