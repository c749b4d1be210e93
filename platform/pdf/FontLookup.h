#pragma once

#include <QString>

namespace zr {

// Where a font lives on disk: a file and the face index in it.
struct FontLocation {
    QString Path;
    int Index = 0;
    bool Valid() const { return !Path.isEmpty(); }
};

// Font files found through fontconfig. Only TrueType outlines are chosen, so that every face
// can be shaped and embedded. Aliases such as Arial -> Liberation Sans come from fontconfig's
// own configuration.
class FontLookup {
public:
    // The best face for a family name and style (a real bold or italic face when the family
    // has one); an invalid location only when no TrueType font is installed at all.
    static FontLocation Find(const QString& family, bool bold, bool italic);
    // A face of the same style that has a glyph for the character, preferring faces close to
    // the family; an invalid location when no installed font has one.
    static FontLocation FindCovering(const QString& family, bool bold, bool italic,
                                     char32_t codePoint);
};

} // namespace zr
