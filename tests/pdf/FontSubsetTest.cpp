#include "platform/pdf/FontSubset.h"
#include "platform/pdf/FontFace.h"
#include "platform/pdf/TextShaper.h"

#include <gtest/gtest.h>
#include <hb.h>

namespace zr {
namespace {

// The subsets made last are kept for the next documents: a kept one is given only for the
// same face and the same glyphs, and is what cutting the font again would give.
TEST(FontSubset, AKeptSubsetIsGivenOnlyForTheSameFaceAndGlyphs) {
    TFont sans;
    sans.Name = QStringLiteral("Arial");
    TFont serif;
    serif.Name = QStringLiteral("Times New Roman");
    const FontFace& sansFace = TextShaper::Instance().Face(sans);
    const FontFace& serifFace = TextShaper::Instance().Face(serif);
    const std::vector<uint32_t> few = {36, 37};
    const std::vector<uint32_t> more = {36, 37, 38, 39, 40};

    const QByteArray first = FontSubset(sansFace, few);
    const QByteArray larger = FontSubset(sansFace, more);
    const QByteArray otherFace = FontSubset(serifFace, few);
    EXPECT_NE(first, larger);
    EXPECT_NE(first, otherFace);
    EXPECT_EQ(FontSubset(sansFace, few), first);
    EXPECT_EQ(FontSubset(sansFace, more), larger);

    // What is kept is a whole font with the glyphs.
    hb_blob_t* blob = hb_blob_create(larger.constData(), unsigned(larger.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    EXPECT_EQ(hb_face_get_glyph_count(face), 41u); // the ids are kept
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

} // namespace
} // namespace zr
