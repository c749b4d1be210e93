/*
 * Sets the starting fonts of the text options, with page numbers copying the footer's italic Times
 * New Roman 10, and copies one set of options over another.
 */
#include "PrevPrinter.h"

namespace zr {

static TFont MakeFont(const QString& name, int size, TFontStyles style) {
    TFont font;
    font.Name = name;
    font.Size = size;
    font.Style = style;
    return font;
}

TTextOptions::TTextOptions()
    : BodyFont(MakeFont(QStringLiteral("Arial"), 10, {})),
      HeaderFont(MakeFont(QStringLiteral("Times New Roman"), 18, {.Bold = true})),
      FooterFont(MakeFont(QStringLiteral("Times New Roman"), 10, {.Italic = true})),
      PageNumFont(FooterFont) {}

void TTextOptions::Assign(const TTextOptions& other) {
    *this = other;
}

} // namespace zr
