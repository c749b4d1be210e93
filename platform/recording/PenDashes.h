#pragma once

#include "../Graphics.h"

#include <vector>

namespace zr {

// The dash pattern of a pen style, in pen widths (dash, gap, ...), as the printer draws it;
// empty for solid and clear pens.
inline std::vector<int> PenDashes(TPenStyle style) {
    switch (style) {
    case TPenStyle::psDash:
        return {18, 6};
    case TPenStyle::psDot:
        return {3, 3};
    case TPenStyle::psDashDot:
        return {9, 6, 3, 6};
    case TPenStyle::psDashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

} // namespace zr
