/*
 * Draws one barcode item from its line. The arguments are read left to right into a millimetre
 * box, a type and the data, the box is turned into device pixels, and the symbol built from them
 * gives the bars and any readable texts. The bars are drawn first, then the texts in a font of
 * their own.
 */
#include "BarcodeItem.h"

#include "ItemArgs.h"
#include "TextItems.h"
#include "ZRPrinterData.h"

#include "../platform/SysUtils.h"
#include "../platform/graphics/BarcodeSymbol.h"
#include "../platform/pdf/TextShaper.h"

#include <cmath>
#include <utility>

namespace zr {

namespace {

// The human-readable line of a linear code in a plain font of its size, as libzint places it.
void DrawSymbolText(TKelMetaFileCanvas& canvas, const TBarcodeSymbol::Text& text) {
    TFont& font = canvas.Font();
    font.Name = QStringLiteral("Arial");
    font.Style = TFontStyles{};
    font.Color = clBlack;
    // Pixels become points: 50 pixels at 600 per inch give 50 * 72 / 600 = 6. The floor of 1 keeps
    // tiny texts from rounding to size 0.
    font.Size = std::max(1, RoundHalfEven(text.PixelSize * 72.0 / font.PixelsPerInch));
    const int width = canvas.TextWidth(text.Characters);
    // X is the left edge, the right edge or, otherwise, the middle: centred at 100, a text 40 wide
    // starts at 80.
    const double left = text.Alignment == 1   ? text.X
                        : text.Alignment == 2 ? text.X - width
                                              : text.X - width / 2.0;
    const double top = text.Baseline - TextShaper::Instance().Metrics(font).Ascent;
    canvas.TextOut(RoundHalfEven(left), RoundHalfEven(top), text.Characters, width);
}

} // namespace

void BarcodeItem(TZRPrinterData& job, const QString& line, const QString& value) {
    ItemArgs args(line);
    const int x = args.Number();
    const int y = args.Number();
    const int width = args.Number();
    const int height = args.Number();
    const QStringView type = args.Piece();
    const QString data = ValueOr(value, args.Rest());
    if (data.isEmpty())
        return;
    const QRect box(job.PageX(x), job.PageY(y), job.MmToDeviceX(width), job.MmToDeviceY(height));
    const TBarcodeSymbol symbol(type, data, QRectF(box)); // refused data fails in any box
    if (box.width() <= 0 || box.height() <= 0)
        return;
    TKelMetaFileCanvas& canvas = job.PreviewPrinter->Canvas();
    canvas.Barcode(box, TrimmedView(type).toString().toLower(), symbol.Data(), symbol.Bars());
    if (symbol.Texts().empty())
        return;
    // DrawSymbolText changes the canvas font, which the items after this one also use.
    const TFont saved = canvas.Font();
    for (const TBarcodeSymbol::Text& text : symbol.Texts())
        DrawSymbolText(canvas, text);
    canvas.Font() = saved;
}

} // namespace zr
