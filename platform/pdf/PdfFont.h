#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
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

    // The glyph's advance in thousandths of an em, exactly as the widths array states it.
    double Width(uint32_t glyph) {
        return glyph < widths_.size() && widths_[glyph] >= 0 ? widths_[glyph] : LookUpWidth(glyph);
    }
    bool Knows(uint32_t glyph) const { return glyph >= used_.size() || used_[glyph]; }
    // Records a drawn glyph and, the first time, the text it stands for.
    void Use(uint32_t glyph, const char16_t* text, size_t length);

    void Write(PdfFile& file, PdfDeflater& deflater) const;

private:
    std::vector<uint32_t> UsedGlyphs() const;
    QByteArray SubsetName(const std::vector<uint32_t>& glyphs) const;
    double LookUpWidth(uint32_t glyph);
    int WriteFontProgram(PdfFile& file, PdfDeflater& deflater,
                         const std::vector<uint32_t>& glyphs) const;
    int WriteDescriptor(PdfFile& file, const QByteArray& name, int program) const;
    int WriteToUnicode(PdfFile& file, PdfDeflater& deflater,
                       const std::vector<uint32_t>& glyphs) const;

    const FontFace& face_;
    int objectNumber_;
    QByteArray resourceName_;
    std::vector<double> widths_; // by glyph id; negative until looked up
    std::vector<bool> used_;     // by glyph id
    std::unordered_map<uint32_t, std::u16string> texts_;
};

} // namespace zr::pdf
