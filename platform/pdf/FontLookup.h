#pragma once

#include <QString>
#include <map>
#include <memory>
#include <tuple>

struct _FcFontSet;

namespace zr {

// Where a font lives on disk: a file and the face index in it.
struct FontLocation {
    QString Path;
    int Index = 0;
    bool Valid() const { return !Path.isEmpty(); }
};

// Font files found through fontconfig. Only TrueType outlines are chosen, so that every face
// can be shaped and embedded. Aliases such as Arial -> Liberation Sans come from fontconfig's
// own configuration. The fonts ordered by closeness to a family and style are kept, so that
// looking up many characters costs one sort.
class FontLookup {
public:
    FontLookup();
    ~FontLookup();
    FontLookup(const FontLookup&) = delete;
    FontLookup& operator=(const FontLookup&) = delete;

    // The best face for a family name and style (a real bold or italic face when the family
    // has one); an invalid location only when no TrueType font is installed at all.
    FontLocation Find(const QString& family, bool bold, bool italic);
    // The closest face to the family and style that has a glyph for the character; an
    // invalid location when no installed font has one.
    FontLocation FindCovering(const QString& family, bool bold, bool italic, char32_t codePoint);

private:
    struct FontSetDeleter {
        void operator()(_FcFontSet* set) const;
    };
    using SortedFonts = std::unique_ptr<_FcFontSet, FontSetDeleter>;

    _FcFontSet* Sorted(const QString& family, bool bold, bool italic);

    std::map<std::tuple<QString, bool, bool>, SortedFonts> sorted_;
};

} // namespace zr
