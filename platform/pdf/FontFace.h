#pragma once

#include "TextShaper.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

struct hb_face_t;
struct hb_font_t;

namespace zr {

// One face of a TrueType font file, opened through HarfBuzz at its own units per em, with the
// metrics the shaper and the PDF writer need in font units.
class FontFace {
public:
    // Raises Exception naming the file when it cannot be read as a font.
    FontFace(const QString& path, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const QString& Path() const { return path_; }
    QByteArray PostScriptName() const;
    // The family the face belongs to, without its style ("Liberation Sans").
    QString FamilyName() const;

    hb_face_t* HbFace() const { return face_; }
    hb_font_t* HbFont() const { return font_; } // scaled to units per em
    int UnitsPerEm() const { return unitsPerEm_; }
    bool HasGlyph(char32_t codePoint) const;
    int GlyphAdvance(uint32_t glyph) const; // font units
    uint32_t GlyphCount() const;

    // Font units; descender positive below the baseline.
    int Ascender() const { return ascender_; }
    int Descender() const { return descender_; }
    int CapHeight() const { return capHeight_; }
    int ItalicAngle() const { return italicAngle_; } // degrees, negative leans right
    bool FixedPitch() const { return fixedPitch_; }
    bool Serif() const { return serif_; }
    int BoxXMin() const { return xMin_; }
    int BoxYMin() const { return yMin_; }
    int BoxXMax() const { return xMax_; }
    int BoxYMax() const { return yMax_; }

    FontMetrics MetricsAt(double pixelSize) const;

private:
    void ReadTables();

    QString path_;
    QByteArray data_; // the file, which HarfBuzz reads in place
    hb_face_t* face_ = nullptr;
    hb_font_t* font_ = nullptr;
    int unitsPerEm_ = 1000;
    int ascender_ = 0, descender_ = 0, capHeight_ = 0, italicAngle_ = 0;
    int underlinePosition_ = 0, underlineThickness_ = 0;
    int strikeoutPosition_ = 0, strikeoutThickness_ = 0;
    int xMin_ = 0, yMin_ = 0, xMax_ = 0, yMax_ = 0;
    bool fixedPitch_ = false, serif_ = false;
};

} // namespace zr
