#include "TextShaper.h"

#include "../Exception.h"
#include "FontFace.h"
#include "FontLookup.h"
#include "PairShaping.h"
#include "ShapeCache.h"

#include <QCoreApplication>
#include <QHash>
#include <hb.h>
#include <map>
#include <mutex>

namespace zr {

namespace {

struct StyleKey {
    QString Name;
    bool Bold = false;
    bool Italic = false;
    char32_t CodePoint = 0; // for fallback faces; 0 for the font's own face
    friend bool operator==(const StyleKey&, const StyleKey&) = default;
};

size_t qHash(const StyleKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.Name, k.Bold, k.Italic, uint32_t(k.CodePoint));
}

// Control characters (tabs, line ends) have no glyph in any font: they draw nothing and take
// no room, rather than showing the empty box.
bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

// Format characters that HarfBuzz hides in every face; they need no fallback face.
bool IsIgnorable(char32_t cp) {
    return cp == 0xAD || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2060 && cp <= 0x2064) ||
           cp == 0xFEFF;
}

// Fonts recorded one after another share their name's characters, so the comparison mostly
// ends at the pointers.
bool SameName(const QString& a, const QString& b) {
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

struct Piece {
    const FontFace* Face;
    qsizetype Start; // UTF-16 offsets into the text
    qsizetype Length;
};

} // namespace

// The faces of the process, shared by the shapers of every thread: each font file is looked
// up and opened once and stays open while the process runs. Locked, since any thread may ask.
class SharedFaces {
public:
    static SharedFaces& Instance() {
        static SharedFaces faces;
        return faces;
    }

    const FontFace* Primary(const StyleKey& key) {
        const std::lock_guard lock(mutex_);
        if (const FontFace* face = byStyle_.value(key))
            return face;
        const FontLocation where = lookup_.Find(key.Name, key.Bold, key.Italic);
        if (!where.Valid())
            throw Exception(
                QCoreApplication::translate("PdfWriter", "No TrueType font found for \"%1\"")
                    .arg(key.Name));
        const FontFace* face = Open(where);
        byStyle_.insert(key, face);
        return face;
    }

    // The face that draws a character the font's own face lacks; the own face (its empty-box
    // glyph) only when no installed font has the character.
    const FontFace* Fallback(const StyleKey& key, const FontFace& primary) {
        const std::lock_guard lock(mutex_);
        if (auto it = byStyle_.constFind(key); it != byStyle_.cend())
            return *it;
        const FontLocation where =
            lookup_.FindCovering(key.Name, key.Bold, key.Italic, key.CodePoint);
        const FontFace* face = where.Valid() ? Open(where) : &primary;
        if (!face->HasGlyph(key.CodePoint))
            face = &primary;
        byStyle_.insert(key, face);
        return face;
    }

private:
    SharedFaces() = default;

    const FontFace* Open(const FontLocation& where) {
        const QString key = where.Path + QLatin1Char('#') + QString::number(where.Index);
        auto& face = faces_[key];
        if (!face)
            face = std::make_unique<FontFace>(where.Path, where.Index);
        return face.get();
    }

    std::mutex mutex_;
    std::map<QString, std::unique_ptr<FontFace>> faces_; // by "path#index"
    QHash<StyleKey, const FontFace*> byStyle_;
    FontLookup lookup_;
};

// A font's own face with the tables that shape its simple texts.
struct PrimaryFace {
    const FontFace* Face;
    PairShaping* Pairs;
};

// One thread's shaper: its own pair tables, cache and buffers over the shared faces.
struct TextShaper::Impl {
    std::map<const FontFace*, std::unique_ptr<PairShaping>> pairShaping;
    QHash<StyleKey, const FontFace*> byStyle; // the shared answers this thread has had
    StyleKey lastStyle;                       // the style Primary looked up last,
    PrimaryFace lastPrimary = {};             // and its face
    ShapeCache cache;
    size_t shapedCount = 0;
    hb_buffer_t* buffer = hb_buffer_create();
    PairGlyphs pairGlyphs;                  // the last text shaped from the pair tables,
    ShapedText simple = {{ShapedRun{}}, 0}; // and the same as a shaped text

    ~Impl() { hb_buffer_destroy(buffer); }

    // Reports draw text after text in the same font, so the last answer is kept at hand.
    const PrimaryFace& Primary(const TFont& font) {
        if (lastPrimary.Face && SameName(font.Name, lastStyle.Name) &&
            font.Style.Bold == lastStyle.Bold && font.Style.Italic == lastStyle.Italic)
            return lastPrimary;
        StyleKey key{font.Name, font.Style.Bold, font.Style.Italic};
        const FontFace*& face = byStyle[key];
        if (!face)
            face = SharedFaces::Instance().Primary(key);
        auto& pairs = pairShaping[face];
        if (!pairs)
            pairs = std::make_unique<PairShaping>(*face);
        lastStyle = std::move(key);
        lastPrimary = {face, pairs.get()};
        return lastPrimary;
    }

    // The text from the primary face's pair tables, or nullptr when it needs HarfBuzz.
    const PairGlyphs* ShapeFromPairs(const PrimaryFace& primary, double pixelSize,
                                     const QString& text) {
        if (!primary.Pairs->Shape(text, pairGlyphs.Glyphs, pairGlyphs.Advances))
            return nullptr;
        pairGlyphs.Face = primary.Face;
        pairGlyphs.Scale = pixelSize / primary.Face->UnitsPerEm();
        return &pairGlyphs;
    }

    // The same as a shaped text, or nullptr.
    const ShapedText* ShapeSimple(const PrimaryFace& primary, double pixelSize,
                                  const QString& text) {
        const PairGlyphs* pairs = ShapeFromPairs(primary, pixelSize, text);
        if (!pairs)
            return nullptr;
        ShapedRun& run = simple.Runs.front();
        const size_t count = pairs->Glyphs.size();
        run.Face = pairs->Face;
        // Taken, not copied: the pair tables fill the glyphs afresh for the next text.
        run.Glyphs.swap(pairGlyphs.Glyphs);
        // The text's own characters, not a share of them: another thread may be sharing the
        // same string (a recorded page's copy), and counting the shares from two threads costs
        // more than the shaping.
        run.Text = QString::fromRawData(text.constData(), text.size());
        run.Advances.resize(count);
        run.Clusters.resize(count);
        simple.Width = 0;
        for (size_t i = 0; i < count; ++i) {
            run.Advances[i] = pairs->Advances[i] * pairs->Scale;
            run.Clusters[i] = uint32_t(i);
            simple.Width += run.Advances[i];
        }
        return &simple;
    }

    const FontFace* Fallback(const TFont& font, const FontFace& primary, char32_t cp) {
        const StyleKey key{font.Name, font.Style.Bold, font.Style.Italic, cp};
        const FontFace*& face = byStyle[key];
        if (!face)
            face = SharedFaces::Instance().Fallback(key, primary);
        return face;
    }

    // Splits the text into pieces of one face each, leaving control characters out.
    std::vector<Piece> Split(const TFont& font, const FontFace& primary, const QString& text) {
        std::vector<Piece> pieces;
        const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
        const qsizetype n = text.size();
        bool pieceOpen = false;
        for (qsizetype i = 0; i < n;) {
            char32_t cp = s[i];
            qsizetype len = 1;
            if (QChar::isHighSurrogate(cp) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
                cp = QChar::surrogateToUcs4(s[i], s[i + 1]);
                len = 2;
            }
            const qsizetype start = i;
            i += len;
            if (IsControl(cp)) {
                pieceOpen = false;
                continue;
            }
            const FontFace* face = &primary;
            if (!IsIgnorable(cp) && !primary.HasGlyph(cp))
                face = Fallback(font, primary, cp);
            if (pieceOpen && pieces.back().Face == face) {
                pieces.back().Length += len;
            } else {
                pieces.push_back({face, start, len});
                pieceOpen = true;
            }
        }
        return pieces;
    }

    ShapedRun ShapePiece(const QString& text, const Piece& piece, double pixelSize) {
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()),
                            int(text.size()), unsigned(piece.Start), int(piece.Length));
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(piece.Face->HbFont(), buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        const double scale = pixelSize / piece.Face->UnitsPerEm();
        ShapedRun run;
        run.Face = piece.Face;
        run.Text = text.mid(piece.Start, piece.Length);
        run.Glyphs.reserve(count);
        run.Advances.reserve(count);
        run.Clusters.reserve(count);
        for (unsigned g = 0; g < count; ++g) {
            run.Glyphs.push_back(info[g].codepoint);
            run.Advances.push_back(pos[g].x_advance * scale);
            run.Clusters.push_back(info[g].cluster - uint32_t(piece.Start));
        }
        return run;
    }

    ShapedText ShapeUncached(const TFont& font, const FontFace& primary, const QString& text) {
        ShapedText shaped;
        const double pixelSize = font.PixelSize();
        for (const Piece& piece : Split(font, primary, text)) {
            ShapedRun run = ShapePiece(text, piece, pixelSize);
            for (double advance : run.Advances)
                shaped.Width += advance;
            shaped.Runs.push_back(std::move(run));
        }
        return shaped;
    }
};

TextShaper& TextShaper::Instance() {
    thread_local TextShaper shaper;
    return shaper;
}

TextShaper::TextShaper() : impl_(std::make_unique<Impl>()) {}
TextShaper::~TextShaper() = default;

const ShapedText& TextShaper::Shape(const TFont& font, const QString& text) {
    const PrimaryFace& primary = impl_->Primary(font);
    if (const ShapedText* simple = impl_->ShapeSimple(primary, font.PixelSize(), text))
        return *simple;
    ShapeCache::Key key{primary.Face, font.PixelSize(), text};
    if (const ShapedText* cached = impl_->cache.Find(key))
        return *cached;
    ++impl_->shapedCount;
    return impl_->cache.Insert(std::move(key), impl_->ShapeUncached(font, *primary.Face, text));
}

const PairGlyphs* TextShaper::ShapeFromPairs(const TFont& font, const QString& text) {
    return impl_->ShapeFromPairs(impl_->Primary(font), font.PixelSize(), text);
}

double TextShaper::TextWidth(const TFont& font, const QString& text) {
    const PrimaryFace& primary = impl_->Primary(font);
    double width = 0;
    if (primary.Pairs->Width(text, font.PixelSize() / primary.Face->UnitsPerEm(), width))
        return width;
    return Shape(font, text).Width;
}

FontMetrics TextShaper::Metrics(const TFont& font) {
    return impl_->Primary(font).Face->MetricsAt(font.PixelSize());
}

const FontFace& TextShaper::Face(const TFont& font) {
    return *impl_->Primary(font).Face;
}

size_t TextShaper::ShapedCount() const {
    return impl_->shapedCount;
}

} // namespace zr
