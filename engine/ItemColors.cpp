/*
 * Reads colours written as #RRGGBB and sets them as the ink for drawing. ColorItem passes its
 * argument through ColorArgument to SetInk, which records the ink in the job and copies it to the
 * canvas font and pen.
 */
#include "ItemColors.h"

#include "ItemArgs.h"
#include "ZRPrinterData.h"

#include "../platform/Exception.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>

namespace zr {

std::optional<TColor> ReadColor(QStringView text) {
    const QStringView color = TrimmedView(text);
    const auto hexDigit = [](QChar c) {
        // Characters from 0x80 up become 0, no hex digit, as isxdigit takes just the range of
        // unsigned char.
        return std::isxdigit(c.unicode() < 0x80 ? c.unicode() : 0);
    };
    if (color.size() != 7 || color[0] != u'#' ||
        !std::all_of(color.begin() + 1, color.end(), hexDigit))
        return std::nullopt;
    // "#FF8000" reads as 0xFF8000, split below into 255, 128 and 0.
    const uint rgb = color.sliced(1).toUInt(nullptr, 16);
    return RGBColor(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

TColor ColorArgument(QStringView text) {
    if (const std::optional<TColor> color = ReadColor(text))
        return *color;
    throw EConvertError(
        QCoreApplication::translate("ZRPrinterData", "'%1' is no colour: write #RRGGBB")
            .arg(TrimmedView(text).toString()));
}

void SetInk(TZRPrinterData& job, const TInk& ink) {
    // The comparison is with the job's ink, not the canvas, so code that changes the canvas
    // colours itself must put them back.
    if (job.Ink == ink)
        return;
    job.Ink = ink;
    TKelMetaFileCanvas& canvas = job.PreviewPrinter->Canvas();
    canvas.Font().Color = ink.Text;
    canvas.Pen().Color = ink.Line;
}

void ColorItem(TZRPrinterData& job, QStringView line) {
    const TColor color = ColorArgument(ItemArgs(line).Rest());
    SetInk(job, {color, color});
}

} // namespace zr
