#pragma once

#include "../platform/Graphics.h"

#include <QStringView>
#include <optional>

namespace zr {

class TZRPrinterData;

// "#RRGGBB", blanks around it allowed; none for any other text.
std::optional<TColor> ReadColor(QStringView text);
// The same, raising EConvertError naming the text when it is no colour.
TColor ColorArgument(QStringView text);

// The colours the items draw in: of texts and of lines.
struct TInk {
    TColor Text = clBlack;
    TColor Line = clBlack;
    friend bool operator==(const TInk&, const TInk&) = default;
};
// Sets the job's ink (TZRPrinterData::Ink) and the canvas colours where they are not the ink
// already: a run that sets no colour never takes the canvas for it.
void SetInk(TZRPrinterData& job, const TInk& ink);

// "COLOR,#RRGGBB": the text and line colour of the items after it.
void ColorItem(TZRPrinterData& job, QStringView line);

} // namespace zr
