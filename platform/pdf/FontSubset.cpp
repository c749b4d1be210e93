#include "FontSubset.h"

#include "../Exception.h"
#include "FontFace.h"

#include <QCoreApplication>
#include <hb-subset.h>

namespace zr {

QByteArray FontSubset(const FontFace& face, const std::vector<uint32_t>& glyphs) {
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input)
        throw Exception(QCoreApplication::translate("PdfWriter", "Out of memory subsetting %1")
                            .arg(face.Path()));
    hb_set_t* glyphSet = hb_subset_input_glyph_set(input);
    hb_set_add(glyphSet, 0);
    for (uint32_t glyph : glyphs)
        hb_set_add(glyphSet, glyph);
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (hb_tag_t tag : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'),
                         HB_TAG('G', 'D', 'E', 'F'), HB_TAG('k', 'e', 'r', 'n')})
        hb_set_add(dropped, tag);

    hb_face_t* subset = hb_subset_or_fail(face.HbFace(), input);
    hb_subset_input_destroy(input);
    if (!subset)
        throw Exception(
            QCoreApplication::translate("PdfWriter", "Cannot subset the font %1").arg(face.Path()));
    hb_blob_t* blob = hb_face_reference_blob(subset);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    QByteArray program(data, qsizetype(length));
    hb_blob_destroy(blob);
    hb_face_destroy(subset);
    if (program.isEmpty())
        throw Exception(
            QCoreApplication::translate("PdfWriter", "Cannot subset the font %1").arg(face.Path()));
    return program;
}

} // namespace zr
