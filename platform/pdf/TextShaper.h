#pragma once

#include "../Graphics.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace zr {

class FontFace; // one font file's face, owned by the shaper

// A glyph run of one face: glyph ids with their kerned advances in pixels, and the text
// cluster each glyph came from (for the PDF writer's ToUnicode map).
struct ShapedRun {
    const FontFace* Face = nullptr;
    std::vector<uint32_t> Glyphs;
    std::vector<double> Advances;   // pixels at the requested pixel size
    std::vector<uint32_t> Clusters; // index into the run's text (UTF-16 offsets)
    QString Text;                   // the part of the text this run covers
};

// A text as its face's pair tables shape it: one glyph per UTF-16 unit, advances in font units.
struct PairGlyphs {
    const FontFace* Face = nullptr;
    std::vector<uint32_t> Glyphs;
    std::vector<int32_t> Advances; // font units
    double Scale = 0;              // pixels per font unit at the requested pixel size
};

struct ShapedText {
    std::vector<ShapedRun> Runs; // more than one when a fallback font covers some characters
    double Width = 0;            // sum of the advances in pixels
};

// Vertical metrics of a face at a pixel size, in pixels.
struct FontMetrics {
    double Ascent = 0;
    double Descent = 0;           // positive, below the baseline
    double Height = 0;            // ascent + descent (the text box height)
    double UnderlinePosition = 0; // top edge of the line below the baseline, positive downwards
    double UnderlineThickness = 0;
    double StrikeoutPosition = 0; // top edge of the line above the baseline, positive upwards
    double StrikeoutThickness = 0;
};

// Text shaping over HarfBuzz: fonts found through fontconfig from a TFont's name and style
// (Arial, Times New Roman and Courier New resolve to the Liberation fonts), cached per font
// and string so that measuring the same text twice costs almost nothing.
class TextShaper {
public:
    // The calling thread's shaper. Every thread has its own tables and cache over faces that
    // all threads share, so pages can be written on one thread while the next are measured on
    // another, with the same results.
    static TextShaper& Instance();

    // Shaped at font.PixelSize() pixels. Texts the face lays out glyph by glyph with pair
    // kerning come from its pair tables (see PairShaping), in a result valid until the next
    // call and while text lives. Other texts are shaped with HarfBuzz and cached: their
    // results stay valid for at least the next few thousand calls (the cache drops its oldest
    // entries as it fills).
    const ShapedText& Shape(const TFont& font, const QString& text);
    // The text from its font's pair tables, as Shape gives it there but in font units; nullptr
    // where Shape needs HarfBuzz. Valid until the next call and while text lives.
    const PairGlyphs* ShapeFromPairs(const TFont& font, const QString& text);
    // Shape(font, text).Width, without the glyphs where the pair tables give the width.
    double TextWidth(const TFont& font, const QString& text);
    FontMetrics Metrics(const TFont& font);

    // The face a font resolves to (first choice, before fallback).
    const FontFace& Face(const TFont& font);

    // How many texts were shaped with HarfBuzz rather than found in the cache or taken from
    // the pair tables.
    size_t ShapedCount() const;

    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;
    ~TextShaper();

private:
    TextShaper();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zr
