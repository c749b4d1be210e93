#include "FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace zr {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

bool IsTrueType(FcPattern* font) {
    FcChar8* format = nullptr;
    return FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
           FcStrCmp(format, reinterpret_cast<const FcChar8*>("TrueType")) == 0;
}

bool Covers(FcPattern* font, char32_t codePoint) {
    FcCharSet* charset = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch &&
           FcCharSetHasChar(charset, codePoint);
}

FontLocation LocationOf(FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
        return {};
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return {QString::fromUtf8(reinterpret_cast<const char*>(file)), index};
}

// The installed fonts ordered by closeness to the family and style; the first TrueType one
// that passes the filter wins.
template <typename Filter>
FontLocation FirstMatch(const QString& family, bool bold, bool italic, Filter filter) {
    static const bool initialised = FcInit();
    if (!initialised)
        return {};
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!fonts)
        return {};
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (IsTrueType(font) && filter(font))
            return LocationOf(font);
    }
    return {};
}

} // namespace

FontLocation FontLookup::Find(const QString& family, bool bold, bool italic) {
    return FirstMatch(family, bold, italic, [](FcPattern*) { return true; });
}

FontLocation FontLookup::FindCovering(const QString& family, bool bold, bool italic,
                                      char32_t codePoint) {
    return FirstMatch(family, bold, italic,
                      [codePoint](FcPattern* font) { return Covers(font, codePoint); });
}

} // namespace zr
