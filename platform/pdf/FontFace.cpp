/*
 * Loads one face of a font file, opens it through HarfBuzz and reads its metrics from the font's
 * tables, with estimates where a table gives none. The constructor does all the reading, and the
 * other methods only query the result. Values stay in font units until MetricsAt scales them to a
 * pixel size.
 */
#include "FontFace.h"

#include "../Exception.h"
#include "FontTable.h"

#include <QCoreApplication>
#include <QFile>
#include <hb-ot.h>
#include <hb.h>

namespace zr {

FontFace::FontFace(const QString& path, int index) : path_(path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QCoreApplication::translate("PdfWriter", "Cannot open file \"%1\". %2")
                              .arg(path, file.errorString()));
    data_ = file.readAll();
    // The blob borrows the bytes of data_ without a copy, so data_ must stay unchanged for as long
    // as face_ lives. The face takes its own reference to the blob, which is why ours can be
    // dropped right after.
    hb_blob_t* blob = hb_blob_create(data_.constData(), unsigned(data_.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    face_ = hb_face_create(blob, unsigned(index));
    hb_blob_destroy(blob);
    // HarfBuzz returns an empty face, not null, for bytes it cannot use, so the glyph count is the
    // test. The destructor does not run when a constructor throws, hence the release here.
    if (hb_face_get_glyph_count(face_) == 0) {
        hb_face_destroy(face_);
        throw Exception(QCoreApplication::translate("PdfWriter", "Not a usable font: %1 (face %2)")
                            .arg(path)
                            .arg(index));
    }
    unitsPerEm_ = int(hb_face_get_upem(face_));
    font_ = hb_font_create(face_);
    // With the scale equal to the units per em, advances come out in font units: half an em in a
    // font of 2048 units is 1024.
    hb_font_set_scale(font_, unitsPerEm_, unitsPerEm_);
    hb_font_make_immutable(font_); // shaped on several threads at once
    ReadTables();
}

FontFace::~FontFace() {
    hb_font_destroy(font_);
    hb_face_destroy(face_);
}

void FontFace::ReadTables() {
    FontTable hhea(face_, HB_TAG('h', 'h', 'e', 'a'));
    ascender_ = hhea.S16(4);
    // The table stores the descent as a negative number: -434 becomes 434.
    descender_ = -hhea.S16(6);

    FontTable head(face_, HB_TAG('h', 'e', 'a', 'd'));
    xMin_ = head.S16(36);
    yMin_ = head.S16(38);
    xMax_ = head.S16(40);
    yMax_ = head.S16(42);

    FontTable post(face_, HB_TAG('p', 'o', 's', 't'));
    // A 16.16 fixed-point number; the shift rounds down, so -12.5 degrees becomes -13.
    italicAngle_ = post.S32(4) >> 16;
    underlinePosition_ = post.S16(8);
    underlineThickness_ = post.U16(10);
    fixedPitch_ = post.U16(12) != 0 || post.U16(14) != 0;

    FontTable os2(face_, HB_TAG('O', 'S', '/', '2'));
    strikeoutThickness_ = os2.S16(26);
    strikeoutPosition_ = os2.S16(28);
    // The high byte is the family class; 1 to 7 count as serif here, while 8, sans serif, does
    // not.
    const int familyClass = os2.S16(30) >> 8;
    serif_ = familyClass >= 1 && familyClass <= 7;
    // The cap height exists only from version 2 of the table on.
    capHeight_ = os2.U16(0) >= 2 ? os2.S16(88) : 0;

    // Sensible values for fonts that leave a table out.
    if (underlineThickness_ <= 0)
        underlineThickness_ = unitsPerEm_ / 14;
    if (underlinePosition_ == 0)
        underlinePosition_ = -unitsPerEm_ / 10;
    // Needs the underline thickness filled in above: at 1000 units per em, with neither thickness
    // given, both become 71.
    if (strikeoutThickness_ <= 0)
        strikeoutThickness_ = underlineThickness_;
    if (strikeoutPosition_ <= 0)
        strikeoutPosition_ = ascender_ * 3 / 10;
    if (capHeight_ <= 0)
        capHeight_ = ascender_;
}

QByteArray FontFace::PostScriptName() const {
    char name[128] = {};
    unsigned size = sizeof name;
    hb_ot_name_get_utf8(face_, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
    QByteArray result;
    for (const char* c = name; *c; ++c) {
        // Only characters that need no escaping in a PDF name.
        if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') ||
            *c == '-' || *c == '_' || *c == '.')
            result += *c;
    }
    return result.isEmpty() ? QByteArrayLiteral("Font") : result;
}

QString FontFace::FamilyName() const {
    // The typographic family where the face names one, else the plain family.
    for (const hb_ot_name_id_t id : {HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY, HB_OT_NAME_ID_FONT_FAMILY}) {
        char name[256] = {};
        unsigned size = sizeof name;
        if (hb_ot_name_get_utf8(face_, id, HB_LANGUAGE_INVALID, &size, name) > 0)
            return QString::fromUtf8(name);
    }
    return QString::fromLatin1(PostScriptName());
}

bool FontFace::HasGlyph(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_, codePoint, &glyph);
}

int FontFace::GlyphAdvance(uint32_t glyph) const {
    return int(hb_font_get_glyph_h_advance(font_, glyph));
}

uint32_t FontFace::GlyphCount() const {
    return hb_face_get_glyph_count(face_);
}

FontMetrics FontFace::MetricsAt(double pixelSize) const {
    const double scale = pixelSize / unitsPerEm_;
    FontMetrics m;
    m.Ascent = ascender_ * scale;
    m.Descent = descender_ * scale;
    m.Height = m.Ascent + m.Descent;
    // The font measures upward from the baseline, this metric downward: -150 of 2048 units at 20
    // pixels gives about 1.46. The strikeout position keeps its upward sign.
    m.UnderlinePosition = -underlinePosition_ * scale;
    m.UnderlineThickness = underlineThickness_ * scale;
    m.StrikeoutPosition = strikeoutPosition_ * scale;
    m.StrikeoutThickness = strikeoutThickness_ * scale;
    return m;
}

} // namespace zr
