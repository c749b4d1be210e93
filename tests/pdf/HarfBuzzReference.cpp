/*
 * Shapes a text with HarfBuzz directly and copies the glyph numbers, advances and clusters out, so
 * tests can hold other shaping results against them. The advance sum is built on the same run.
 */
#include "HarfBuzzReference.h"

#include <hb.h>
#include <numeric>

namespace zr::test {

HarfBuzzRun ShapeWithHarfBuzz(const FontFace& face, const QString& text) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()), int(text.size()),
                        0, int(text.size()));
    // Sets direction, script and language from the text; shaping needs the direction to be set.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.HbFont(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    HarfBuzzRun run;
    for (unsigned i = 0; i < count; ++i) {
        run.Glyphs.push_back(info[i].codepoint);
        run.Advances.push_back(pos[i].x_advance);
        run.Clusters.push_back(info[i].cluster);
    }
    // The info and position arrays belong to the buffer, so they are copied before this.
    hb_buffer_destroy(buffer);
    return run;
}

int64_t HarfBuzzAdvance(const FontFace& face, const QString& text) {
    const std::vector<int32_t> advances = ShapeWithHarfBuzz(face, text).Advances;
    return std::accumulate(advances.begin(), advances.end(), int64_t(0));
}

} // namespace zr::test
