/*
 * Draws lines, rounded boxes and bitmaps on the canvas of the job's preview printer. The item
 * functions read their numbers from a template line and pass them to the drawing functions, which
 * have the job convert them to device pixels. Pen widths skip that conversion. A changed pen width
 * or brush is put back after use, so that later drawing does not inherit it.
 */
#include "GraphicItems.h"

#include "ItemArgs.h"
#include "ZRPrinterData.h"

#include "../platform/SysUtils.h"
#include "../platform/graphics/TBitmap.h"

#include <QDir>
#include <QFileInfo>
#include <QRect>
#include <algorithm>
#include <optional>

namespace zr {

namespace {

constexpr int cornerEllipse = 10;    // device pixels, whatever the resolution
// A bitmap 100 pixels wide comes out 720 device pixels wide.
constexpr double pixelsPerDot = 7.2; // device pixels per bitmap pixel at size 0

// The rectangle from (x1, y1) to (x2, y2), right and bottom edges excluded.
QRect Span(int x1, int y1, int x2, int y2) {
    // QRect takes a width and a height, so (10, 20) to (110, 70) becomes 100 by 50. The
    // differences are taken in 64 bits because corners on either side of 0 could overflow an int.
    return QRect(x1, y1, ToInt(qint64(x2) - x1), ToInt(qint64(y2) - y1));
}

} // namespace

// A blank name leads to a folder on both tries, which isFile turns down, so it finds nothing.
std::optional<QString> FindBitmap(const QString& templatePath, const QString& fileName) {
    const QString name = Trim(fileName);
    const QFileInfo asGiven(QDir::current().absoluteFilePath(name));
    if (asGiven.isFile())
        return asGiven.absoluteFilePath();
    const QFileInfo besideTemplate(QFileInfo(templatePath).path() + u'/' + name);
    if (besideTemplate.isFile())
        return besideTemplate.filePath();
    return std::nullopt;
}

void DrawLine(TZRPrinterData& job, int x1, int y1, int x2, int y2, int penWidth) {
    const int X1 = job.PageX(x1), Y1 = job.PageY(y1);
    const int X2 = job.PageX(x2), Y2 = job.PageY(y2);
    TKelMetaFileCanvas& canvas = job.PreviewPrinter->Canvas();
    const int saved = std::exchange(canvas.Pen().Width, penWidth);
    canvas.MoveTo(X1, Y1);
    canvas.LineTo(X2, Y2);
    canvas.Pen().Width = saved;
}

void DrawRoundArea(TZRPrinterData& job, int x1, int y1, int x2, int y2, int bandLines,
                   int penWidth) {
    const int X1 = job.PageX(x1), Y1 = job.PageY(y1);
    const int X2 = job.PageX(x2), Y2 = job.PageY(y2);
    TKelMetaFileCanvas& canvas = job.PreviewPrinter->Canvas();
    const int saved = std::exchange(canvas.Pen().Width, penWidth);
    canvas.RoundRect(X1, Y1, X2, Y2, cornerEllipse, cornerEllipse);
    canvas.Pen().Width = saved;
    if (bandLines <= 0)
        return;

    // Each band line takes the text height in the canvas's current font plus 2 pixels: with Y1 at
    // 100, a height of 48 and 2 lines, the line lies at 200.
    const int bandLine =
        ToInt(Y1 + qint64(bandLines) * (canvas.TextHeight(QStringLiteral("|")) + 2));
    // The pen width has been put back by now, so this line has the canvas's own width, not
    // penWidth.
    canvas.MoveTo(X1, bandLine);
    canvas.LineTo(X2, bandLine);

    // The band is the inside of the box above its line: within the outline, and never below
    // the box, whichever way round its corners are given.
    const int pen = std::max(penWidth, 1);
    // Half the pen, rounded up, keeps the fill off the outline: a pen of 4 gives 2, one of 5 gives
    // 3.
    const int inset = pen / 2 + pen % 2;
    const int left = std::min(X1, X2) + inset, right = std::max(X1, X2) - inset;
    const int top = std::min(Y1, Y2) + inset;
    const int bottom = std::min(bandLine, std::max(Y1, Y2) - inset);
    if (left >= right || top >= bottom)
        return;
    const TBrush savedBrush = canvas.Brush();
    canvas.Brush() = TBrush{TBrushStyle::bsSolid, clSilver};
    canvas.FillRect(Span(left, top, right, bottom));
    canvas.Brush() = savedBrush;
}

void DrawBitmap(TZRPrinterData& job, int x, int y, int width, int height, const QString& fileName) {
    const std::optional<QString> file = FindBitmap(job.TemplatePath, fileName);
    if (!file)
        return;
    const int X = job.PageX(x), Y = job.PageY(y);
    const int W = job.MmToDeviceX(width), H = job.MmToDeviceY(height);
    TBitmap bitmap;
    bitmap.LoadFromFile(*file);
    TKelMetaFileCanvas& canvas = job.PreviewPrinter->Canvas();
    canvas.CopyMode() = TCopyMode::cmSrcCopy;
    // The given height counts only when the width is above 0 in device pixels; otherwise both
    // sides come from the bitmap's own size.
    if (W > 0)
        canvas.StretchDraw(Span(X, Y, X + W, Y + H), bitmap);
    else
        canvas.StretchDraw(Span(X, Y,
                                ToInt(X + qint64(RoundHalfEven(bitmap.Width() * pixelsPerDot))),
                                ToInt(Y + qint64(RoundHalfEven(bitmap.Height() * pixelsPerDot)))),
                           bitmap);
}

void LineItem(TZRPrinterData& job, QStringView line) {
    ItemArgs args(line);
    // Each call takes the next argument off the line, so the reads stand as separate statements:
    // C++ leaves the order open when they are written as arguments of one call.
    const int penWidth = args.Number();
    const int x1 = args.Number();
    const int y1 = args.Number();
    const int x2 = args.Number();
    const int y2 = args.RestNumber();
    DrawLine(job, x1, y1, x2, y2, penWidth);
}

void RoundAreaItem(TZRPrinterData& job, QStringView line) {
    ItemArgs args(line);
    const int x1 = args.Number();
    const int y1 = args.Number();
    const int x2 = args.Number();
    const int y2 = args.Number();
    const int bandLines = args.Number();
    const int penWidth = args.RestNumber();
    DrawRoundArea(job, x1, y1, x2, y2, bandLines, penWidth);
}

void LogoItem(TZRPrinterData& job, QStringView line) {
    ItemArgs args(line);
    const int x = args.Number();
    const int y = args.Number();
    const int width = args.Number();
    const int height = args.Number();
    DrawBitmap(job, x, y, width, height, args.Rest().toString());
}

} // namespace zr
