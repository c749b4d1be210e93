/*
 * Collects the glyphs that pages draw from one face and then writes the font objects that cover
 * just those glyphs. Use runs while page content is produced, filling a table by glyph id and a
 * map of texts; Write turns both into the font program, descriptor, ToUnicode map, widths and the
 * top font object. Write has to follow the last Use, since glyphs recorded later would be absent
 * from the file.
 */
#include "PdfFont.h"

#include "FontFace.h"
#include "FontSubset.h"
#include "PdfBuffer.h"
#include "PdfDeflater.h"
#include "PdfFile.h"

#include <cmath>

namespace zr::pdf {

namespace {

// PDF font descriptor flags.
constexpr int FixedPitchFlag = 1, SerifFlag = 2, SymbolicFlag = 4, ItalicFlag = 64;
constexpr size_t CMapBlockSize = 100; // entries per bfchar block, the CMap limit

// A glyph's advance in thousandths of an em, to the three places the widths array is written.
double GlyphSpaceWidth(const FontFace& face, uint32_t glyph) {
    // Drawing and the widths array both take this rounded value, so positions computed for a page
    // match what a reader adds up. An advance of 1229 in a 2048-unit em becomes 600098 and then
    // 600.098.
    return std::round(face.GlyphAdvance(glyph) * 1e6 / face.UnitsPerEm()) / 1000.0;
}

} // namespace

PdfFont::PdfFont(const FontFace& face, int objectNumber, QByteArray resourceName)
    : face_(face), objectNumber_(objectNumber), resourceName_(std::move(resourceName)),
      drawn_(face.GlyphCount()) {}

PdfFont::DrawnGlyph PdfFont::Use(uint32_t glyph, const char16_t* text, size_t length) {
    DrawnGlyph drawn;
    // High byte first, as Identity-H reads codes. Glyph 296 gives 0x01 and 0x28; the second is an
    // opening parenthesis, which has a meaning of its own in a literal string. Code has room for
    // two characters per byte.
    for (const char byte : {char(glyph >> 8), char(glyph & 0xFF)})
        drawn.CodeLength += uint8_t(PdfBuffer::EscapeByte(byte, drawn.Code + drawn.CodeLength));
    if (glyph >= drawn_.size())
        return drawn;
    // A repeated glyph returns its stored entry, so its text stays as the first recorded use left
    // it.
    if (drawn_[glyph].CodeLength > 0)
        return drawn_[glyph];
    drawn.Width = GlyphSpaceWidth(face_, glyph);
    // Storing the nonzero CodeLength is what marks the glyph as used for UsedGlyphs.
    drawn_[glyph] = drawn;
    if (length > 0)
        texts_.emplace(glyph, std::u16string(text, length));
    return drawn;
}

std::vector<uint32_t> PdfFont::UsedGlyphs() const {
    std::vector<uint32_t> glyphs;
    // Ascending order matters twice: Write finds runs of neighbouring ids in it, and SubsetName
    // hashes the same set alike whatever order the glyphs were drawn in.
    for (uint32_t g = 0; g < drawn_.size(); ++g)
        if (drawn_[g].CodeLength > 0)
            glyphs.push_back(g);
    return glyphs;
}

// Six capital letters from the glyph set, so that different subsets of one font get
// different names and the same subset always the same one.
QByteArray PdfFont::SubsetName(const std::vector<uint32_t>& glyphs) const {
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    for (char c : face_.PostScriptName())
        mix(uint8_t(c));
    for (uint32_t g : glyphs)
        mix(g);
    QByteArray tag(6, 'A');
    // Base 26 digits, lowest first: a hash of 55 would give D (55 % 26 = 3), then C (55 / 26 = 2),
    // then A for the rest, so DCAAAA.
    for (char& c : tag) {
        c = char('A' + hash % 26);
        hash /= 26;
    }
    return tag + '+' + face_.PostScriptName();
}

void PdfFont::Write(PdfFile& file, PdfDeflater& deflater) const {
    const std::vector<uint32_t> glyphs = UsedGlyphs();
    const QByteArray name = SubsetName(glyphs);
    // The parts go out first because the later dictionaries refer to their numbers. The top object
    // uses the number given to the constructor, which must be reserved in this file and still
    // unwritten, or BeginObject throws.
    const int program = WriteFontProgram(file, deflater, glyphs);
    const int descriptor = WriteDescriptor(file, name, program);
    const int toUnicode = WriteToUnicode(file, deflater, glyphs);

    const int cidFont = file.Reserve();
    PdfBuffer cid;
    cid << "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" << name
        << " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
        << " /FontDescriptor " << descriptor << " 0 R /CIDToGIDMap /Identity /W [";
    // Runs of consecutive glyph ids share one array: first [w1 w2 ...].
    for (size_t i = 0; i < glyphs.size();) {
        // Glyphs 3, 4, 5 and 9 become "3 [w3 w4 w5] 9 [w9]", with w standing for each width.
        size_t end = i + 1;
        while (end < glyphs.size() && glyphs[end] == glyphs[end - 1] + 1)
            ++end;
        cid << glyphs[i] << " [";
        for (size_t k = i; k < end; ++k) {
            cid.Decimal(GlyphSpaceWidth(face_, glyphs[k]));
            cid << (k + 1 < end ? " " : "] ");
        }
        i = end;
    }
    cid << "] >>";
    file.WriteObject(cidFont, cid);

    PdfBuffer type0;
    type0 << "<< /Type /Font /Subtype /Type0 /BaseFont /" << name
          << " /Encoding /Identity-H /DescendantFonts [" << cidFont << " 0 R] /ToUnicode "
          << toUnicode << " 0 R >>";
    file.WriteObject(objectNumber_, type0);
}

int PdfFont::WriteFontProgram(PdfFile& file, PdfDeflater& deflater,
                              const std::vector<uint32_t>& glyphs) const {
    // CIDToGIDMap is Identity, so page codes index this program directly and the subset must keep
    // the face's glyph ids. Length1 is the size before compression.
    const QByteArray program = FontSubset(face_, glyphs);
    const int number = file.Reserve();
    PdfBuffer entries;
    entries << "/Filter /FlateDecode /Length1 " << program.size();
    file.WriteStream(number, entries.Bytes(),
                     deflater.Compress({program.constData(), size_t(program.size())}));
    return number;
}

int PdfFont::WriteDescriptor(PdfFile& file, const QByteArray& name, int program) const {
    // Font units to thousandths of an em: a cap height of 1434 in a 2048-unit em is about 700.
    const double scale = 1000.0 / face_.UnitsPerEm();
    // The flags are bits added together, so a serif italic face gets 4 + 2 + 64 = 70.
    int flags = SymbolicFlag;
    if (face_.FixedPitch())
        flags |= FixedPitchFlag;
    if (face_.Serif())
        flags |= SerifFlag;
    if (face_.ItalicAngle() != 0)
        flags |= ItalicFlag;
    const int number = file.Reserve();
    PdfBuffer d;
    d << "<< /Type /FontDescriptor /FontName /" << name << " /Flags " << flags << " /FontBBox [";
    d.Decimal(face_.BoxXMin() * scale, 0) << ' ';
    d.Decimal(face_.BoxYMin() * scale, 0) << ' ';
    d.Decimal(face_.BoxXMax() * scale, 0) << ' ';
    d.Decimal(face_.BoxYMax() * scale, 0)
        << "] /ItalicAngle " << face_.ItalicAngle() << " /Ascent ";
    d.Decimal(face_.Ascender() * scale, 0) << " /Descent ";
    // The descriptor states depth below the baseline as a negative number, hence the changed sign.
    d.Decimal(-face_.Descender() * scale, 0) << " /CapHeight ";
    d.Decimal(face_.CapHeight() * scale, 0) << " /StemV 80 /FontFile2 " << program << " 0 R >>";
    file.WriteObject(number, d);
    return number;
}

int PdfFont::WriteToUnicode(PdfFile& file, PdfDeflater& deflater,
                            const std::vector<uint32_t>& glyphs) const {
    // Glyphs recorded without text, such as the later ones of a cluster, get no entry. The
    // pointers stay valid because texts_ does not change during writing.
    std::vector<std::pair<uint32_t, const std::u16string*>> entries;
    for (uint32_t g : glyphs)
        if (auto it = texts_.find(g); it != texts_.end())
            entries.emplace_back(g, &it->second);

    PdfBuffer cmap;
    cmap << "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
            "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
            "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
            "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // 250 entries make blocks of 100, 100 and 50; with no entries no block is written.
    for (size_t i = 0; i < entries.size(); i += CMapBlockSize) {
        const size_t end = std::min(entries.size(), i + CMapBlockSize);
        cmap << end - i << " beginbfchar\n";
        for (size_t k = i; k < end; ++k) {
            cmap.Hex16(entries[k].first) << ' ';
            cmap.HexUtf16(entries[k].second->data(), entries[k].second->size()) << '\n';
        }
        cmap << "endbfchar\n";
    }
    cmap << "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";

    const int number = file.Reserve();
    file.WriteStream(number, "/Filter /FlateDecode", deflater.Compress(cmap.Bytes()));
    return number;
}

} // namespace zr::pdf
