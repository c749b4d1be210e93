/*
 * Answers font queries by walking a list that fontconfig has sorted by closeness to a family and
 * style. Find and FindCovering both get the list from Sorted, which keeps one per family, bold and
 * italic, and hand it to FirstMatch with their own filter. The first TrueType font the filter
 * accepts wins; if there is none, the location is empty.
 */
#include "FontLookup.h"

#include <fontconfig/fontconfig.h>

namespace zr {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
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
    // A pattern without an index leaves 0, the first face.
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return {QString::fromUtf8(reinterpret_cast<const char*>(file)), index};
}

// The first TrueType font of the ordered set that passes the filter.
template <typename Filter> FontLocation FirstMatch(FcFontSet* fonts, Filter filter) {
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (IsTrueType(font) && filter(font))
            return LocationOf(font);
    }
    return {};
}

} // namespace

void FontLookup::FontSetDeleter::operator()(FcFontSet* set) const {
    FcFontSetDestroy(set);
}

FontLookup::FontLookup() {
    FcInit();
}
FontLookup::~FontLookup() = default;

FcFontSet* FontLookup::Sorted(const QString& family, bool bold, bool italic) {
    // A new key gets an empty entry, filled through this reference below. A sort that returns null
    // leaves it empty, so the next call tries again.
    SortedFonts& fonts = sorted_[{family, bold, italic}];
    if (fonts)
        return fonts.get();
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Applies the configured aliases to the pattern, so it must come before the sort.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse keeps fonts that add no characters beyond those listed before them; otherwise a
    // TrueType font could be dropped behind a CFF one with the same coverage.
    fonts.reset(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    return fonts.get();
}

FontLocation FontLookup::Find(const QString& family, bool bold, bool italic) {
    return FirstMatch(Sorted(family, bold, italic), [](FcPattern*) { return true; });
}

FontLocation FontLookup::FindCovering(const QString& family, bool bold, bool italic,
                                      char32_t codePoint) {
    return FirstMatch(Sorted(family, bold, italic),
                      [codePoint](FcPattern* font) { return Covers(font, codePoint); });
}

} // namespace zr
