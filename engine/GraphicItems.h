#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace zr {

class TZRPrinterData;

// The graphic items: lines, boxes with rounded corners and bitmaps. Coordinates are
// millimetres, pen widths device pixels.

// The file of a bitmap name (blanks around it taken away) as given, against the current
// folder, or else beside the template; only regular files count, so a folder, device or pipe
// is never read.
std::optional<QString> FindBitmap(const QString& templatePath, const QString& fileName);

void DrawLine(TZRPrinterData& job, int x1, int y1, int x2, int y2, int penWidth);
// A box with 10-pixel rounded corners; with bandLines above 0 a line across it that many text
// lines below its top, and the band above that line painted silver.
void DrawRoundArea(TZRPrinterData& job, int x1, int y1, int x2, int y2, int bandLines,
                   int penWidth);
// A bitmap file, found as given or beside the template; a name found nowhere draws nothing.
// A width of 0 or less draws 7.2 device pixels per bitmap pixel.
void DrawBitmap(TZRPrinterData& job, int x, int y, int width, int height, const QString& fileName);

void LineItem(TZRPrinterData& job, QStringView line);
void RoundAreaItem(TZRPrinterData& job, QStringView line);
void LogoItem(TZRPrinterData& job, QStringView line);

} // namespace zr
