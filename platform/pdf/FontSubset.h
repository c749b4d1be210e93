#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace zr {

class FontFace;

// The font program of a face cut down to the given glyphs (the empty-box glyph 0 always
// stays), with glyph ids kept as they are, so that a PDF can address glyphs by their ids.
// Layout and hinting tables are left out; a PDF reader needs neither. Raises Exception when
// HarfBuzz cannot subset the face.
QByteArray FontSubset(const FontFace& face, const std::vector<uint32_t>& glyphs);

} // namespace zr
