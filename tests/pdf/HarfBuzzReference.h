#pragma once

#include "platform/pdf/FontFace.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace zr::test {

// A text shaped by HarfBuzz itself: what the shaper's results are checked against.
struct HarfBuzzRun {
    std::vector<uint32_t> Glyphs;
    std::vector<int32_t> Advances; // font units
    std::vector<uint32_t> Clusters;
};

HarfBuzzRun ShapeWithHarfBuzz(const FontFace& face, const QString& text);

// The advance HarfBuzz gives for the whole text in the face, in font units.
int64_t HarfBuzzAdvance(const FontFace& face, const QString& text);

} // namespace zr::test
