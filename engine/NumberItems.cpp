/*
 * Prints numbers, either with a fixed count of decimals or by a pattern written in the line. Both
 * items read the line's arguments, leave out a zero unless DisplayNulls is set, and end in
 * DrawNumber, which chooses the colour. Font changes are made on the shared preview canvas and put
 * back after drawing, so that the next item finds the font as it was.
 */
#include "NumberItems.h"

#include "ItemArgs.h"
#include "ItemColors.h"
#include "ItemLine.h"
#include "PreparedLines.h"
#include "TextItems.h"
#include "ZRPrinterData.h"

#include "../platform/Exception.h"
#include "../platform/NumberPattern.h"
#include "../platform/SysUtils.h"

#include <QCoreApplication>
#include <utility>

namespace zr {

namespace {

// Draws a number's text, in the negative colour when it prints below zero.
void DrawNumber(TZRPrinterData& job, int x, int y, int width, const QString& text, int size,
                bool negative) {
    // With NegativeColor empty, negative numbers keep the font's present colour. The setting is
    // read here only once a negative number prints, so a malformed one raises at that point.
    if (!negative || job.NegativeColor.isEmpty())
        return DrawTextLine(job, x, y, width, text, size);
    const std::optional<TColor> color = ReadColor(job.NegativeColor);
    if (!color)
        throw EConvertError(QCoreApplication::translate(
                                "ZRPrinterData", "NEGATIVECOLOR '%1' is no colour: write #RRGGBB")
                                .arg(job.NegativeColor));
    TFont& font = job.PreviewPrinter->Canvas().Font();
    const TColor saved = std::exchange(font.Color, *color);
    DrawTextLine(job, x, y, width, text, size);
    // The font is asked for again, so the restore does not rely on the earlier reference still
    // naming the canvas's font after drawing.
    job.PreviewPrinter->Canvas().Font().Color = saved;
}

} // namespace

TFontStyles NumberStyle(QStringView piece) {
    TFontStyles style;
    // Letters may come in either case, in any order and repeated, so "BI" and "ibb" give the same
    // style. An empty piece gives a plain one.
    for (QChar c : TrimmedView(piece)) {
        switch (c.toLower().unicode()) {
        case u'b':
            style.Bold = true;
            break;
        case u'i':
            style.Italic = true;
            break;
        case u'u':
            style.Underline = true;
            break;
        default:
            throw EConvertError(
                QCoreApplication::translate("ZRPrinterData",
                                            "'%1' is no style: write the letters b, i and u "
                                            "(bold, italic, underline) or nothing")
                    .arg(TrimmedView(piece).toString()));
        }
    }
    return style;
}

namespace {

TNumberArgs ReadNumberArgs(QStringView line) {
    ItemArgs args(line);
    TNumberArgs read;
    read.X = args.Number();
    read.Y = args.Number();
    read.Size = args.Number();
    read.Width = args.Number();
    read.Style = NumberStyle(args.Piece());
    // Held by shared pointer, so the copies of the arguments that the line cache hands out share
    // one parsed pattern. It is read last because it takes the rest of the line.
    read.Pattern =
        std::make_shared<const TNumberPattern>(args.Rest().toString(), CurrentFormatSettings());
    return read;
}

} // namespace

void DecimalItem(TZRPrinterData& job, const QString& line, const ItemValueFn& values, int k,
                 int decimals) {
    // A number column's value read as its text reads, without the text.
    const std::optional<double> known = values.Number(k);
    const QString value = known ? QString() : values(k);
    const TTextArgs a = KeptTextArgs(job, line);
    double number = 0;
    if (known) {
        if (*known == 0 && !job.DisplayNulls) // its text is "0"
            return;
        number = *known;
    } else {
        const QString text = ValueOr(value, a.Text);
        // Only the exact text "0" is left out, so "0.00" goes on and prints.
        if (text == u"0" && !job.DisplayNulls)
            return;
        // Text that is no number prints as zero here, whereas NumberItem raises for it.
        if (!TryStrToFloat(text, number))
            number = 0;
    }
    const QString printed =
        job.GroupDigits ? FormatNumber(number, decimals) : FloatToStrFixed(number, decimals);
    // The sign is taken from the printed text, so the negative colour goes with a visible minus.
    DrawNumber(job, a.X, a.Y, a.Width, printed, a.Size, printed.startsWith(u'-'));
}

void NumberItem(TZRPrinterData& job, const QString& line, const QString& value) {
    // Read before the value is looked at, so a malformed line fails even on a record whose value
    // is empty.
    const TNumberArgs a =
        job.PreparedLines->Numbers.Get(line, [&] { return ReadNumberArgs(line); });
    if (value.isEmpty() || (value == u"0" && !job.DisplayNulls))
        return;
    double number = 0;
    if (!TryStrToFloat(value, number))
        throw EConvertError(
            QCoreApplication::translate("ZRPrinterData", "NUMBER: '%1' is not a number")
                .arg(ShownInMessage(value)));
    const TNumberPattern::Printed printed = a.Pattern->Format(number);
    TFont& font = job.PreviewPrinter->Canvas().Font();
    // Replaces the whole style, so a line without style letters prints plain even where the font
    // in force is bold.
    const TFontStyles saved = std::exchange(font.Style, a.Style);
    DrawNumber(job, a.X, a.Y, a.Width, printed.Text, a.Size, printed.Negative);
    job.PreviewPrinter->Canvas().Font().Style = saved;
}

} // namespace zr
