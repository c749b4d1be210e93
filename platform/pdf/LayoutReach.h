#pragma once

#include <hb.h>
#include <optional>
#include <vector>

namespace zr {

// The glyphs of a face that the OpenType lookups of HarfBuzz's plan for a script (left to
// right, default language, no features asked for) may act on in any way other than adjusting
// a glyph's own advance or kerning two neighbours, indexed by glyph id. A text made of the
// other glyphs shapes to each glyph's own advance plus the kerning of each neighbouring pair.
// std::nullopt when the face has layout of other kinds (AAT tables, variations, a kern table
// that is more than pairs), which this cannot tell about.
std::optional<std::vector<bool>> GlyphsBeyondPairs(hb_face_t* face, hb_script_t script);

} // namespace zr
