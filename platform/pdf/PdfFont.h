#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace zr {
class FontFace;
}

namespace zr::pdf {

class PdfFile;
class PdfDeflater;

// One face as an embedded Type0 font (CIDFontType2, Identity-H, CIDs are glyph ids): keeps
// the glyphs the pages use and the text each stands for, and at the end writes the subset
// font program, widths and ToUnicode map.
class PdfFont {
public:
    PdfFont(const FontFace& face, int objectNumber, QByteArray resourceName);

    const FontFace& Face() const { return face_; }
    int ObjectNumber() const { return objectNumber_; }
    const QByteArray& ResourceName() const { return resourceName_; }

    // What the page content writes for a glyph: its advance in thousandths of an em, exactly
    // as the widths array states it, and its two-byte code as it stands in a literal string
    // (escaped where PDF needs it).
    struct DrawnGlyph {
        double Width = 0;
        char Code[4] = {};
        uint8_t CodeLength = 0; // 0 while the glyph was never drawn
    };

    // The glyphs by id, as drawn before: an entry whose CodeLength is 0 was never drawn.
    std::span<const DrawnGlyph> DrawnGlyphs() const { return drawn_; }
    // Records a drawn glyph and the text it stands for; ids beyond the face draw nothing and
    // take no width.
    DrawnGlyph Use(uint32_t glyph, const char16_t* text, size_t length);

    void Write(PdfFile& file, PdfDeflater& deflater) const;

private:
    std::vector<uint32_t> UsedGlyphs() const;
    QByteArray SubsetName(const std::vector<uint32_t>& glyphs) const;
    int WriteFontProgram(PdfFile& file, PdfDeflater& deflater,
                         const std::vector<uint32_t>& glyphs) const;
    int WriteDescriptor(PdfFile& file, const QByteArray& name, int program) const;
    int WriteToUnicode(PdfFile& file, PdfDeflater& deflater,
                       const std::vector<uint32_t>& glyphs) const;

    const FontFace& face_;
    int objectNumber_;
    QByteArray resourceName_;
    std::vector<DrawnGlyph> drawn_; // by glyph id
    std::unordered_map<uint32_t, std::u16string> texts_;
};

} // namespace zr::pdf
