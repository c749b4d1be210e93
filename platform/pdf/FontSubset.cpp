/*
 * Cuts a font down to the glyphs a document uses and returns the smaller font program. FontSubset
 * looks among the recent results first and calls MakeSubset on a miss. The cache serves the whole
 * process, and its mutex is held for the lookup and the insertion but not for the slow cutting, so
 * two threads that miss together may each make the same subset.
 */
#include "FontSubset.h"

#include "../Exception.h"
#include "FontFace.h"

#include <QCoreApplication>
#include <hb-subset.h>

#include <deque>
#include <mutex>

namespace zr {

namespace {

// The subsets made last: the documents of a batch (one invoice per customer) mostly use the
// same glyphs, and cutting the font down costs more than the rest of a small document.
class RecentSubsets {
public:
    static RecentSubsets& Instance() {
        static RecentSubsets subsets;
        return subsets;
    }

    bool Find(const FontFace& face, const std::vector<uint32_t>& glyphs, QByteArray& program) {
        const std::lock_guard lock(mutex_);
        // The glyph lists must match in order as well: {3, 5} does not find an entry kept for {5,
        // 3}.
        for (const Entry& entry : entries_)
            if (entry.Face == &face && entry.Glyphs == glyphs) {
                program = entry.Program;
                return true;
            }
        return false;
    }

    void Keep(const FontFace& face, const std::vector<uint32_t>& glyphs,
              const QByteArray& program) {
        const std::lock_guard lock(mutex_);
        // Newest first, and a hit does not move an entry, so the ninth subset kept pushes out the
        // one made first.
        entries_.push_front({&face, glyphs, program});
        if (entries_.size() > Capacity)
            entries_.pop_back();
    }

private:
    static constexpr size_t Capacity = 8;
    struct Entry {
        // Compared by address, which works only while a face lives: a new face at a freed one's
        // address would get the wrong font.
        const FontFace* Face; // the shaper's shared faces, never freed
        std::vector<uint32_t> Glyphs;
        QByteArray Program;
    };
    std::mutex mutex_;
    std::deque<Entry> entries_;
};

QByteArray MakeSubset(const FontFace& face, const std::vector<uint32_t>& glyphs) {
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input)
        throw Exception(QCoreApplication::translate("PdfWriter", "Out of memory subsetting %1")
                            .arg(face.Path()));
    hb_set_t* glyphSet = hb_subset_input_glyph_set(input);
    // Glyph 0 is the font's shape for missing characters and is kept even when the text does not
    // use it.
    hb_set_add(glyphSet, 0);
    for (uint32_t glyph : glyphs)
        hb_set_add(glyphSet, glyph);
    // Glyphs keep their numbers, so glyph 1500 of the full font is still 1500 in the subset and
    // text already shaped stays valid.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    // These tables serve shaping and kerning, which are done by the time text is a list of glyph
    // numbers.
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
    // Copies the bytes, since the blob that owns them is released next.
    QByteArray program(data, qsizetype(length));
    hb_blob_destroy(blob);
    hb_face_destroy(subset);
    if (program.isEmpty())
        throw Exception(
            QCoreApplication::translate("PdfWriter", "Cannot subset the font %1").arg(face.Path()));
    return program;
}

} // namespace

QByteArray FontSubset(const FontFace& face, const std::vector<uint32_t>& glyphs) {
    QByteArray program;
    if (RecentSubsets::Instance().Find(face, glyphs, program))
        return program;
    program = MakeSubset(face, glyphs);
    RecentSubsets::Instance().Keep(face, glyphs, program);
    return program;
}

} // namespace zr
