#include "PairShaping.h"

#include "FontFace.h"
#include "LayoutReach.h"

#include <hb-ot.h>
#include <hb.h>
#include <limits>

namespace zr {

namespace {

enum class CharClass : uint8_t { Other, Common, Latin };

// Printable Latin-1 characters of the Latin and Common scripts that are not marks; the soft
// hyphen, which HarfBuzz hides, is left out.
CharClass ClassOf(char16_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD || c > 0xFF)
        return CharClass::Other;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    switch (hb_unicode_general_category(unicode, c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return CharClass::Other;
    default:
        break;
    }
    switch (hb_unicode_script(unicode, c)) {
    case HB_SCRIPT_LATIN:
        return CharClass::Latin;
    case HB_SCRIPT_COMMON:
        return CharClass::Common;
    default:
        return CharClass::Other;
    }
}

const std::array<CharClass, 0x100>& CharClasses() {
    // Built on the first call and shared by all PairShaping objects; the language runs the
    // initializer of a local static once even when several threads arrive together.
    static const std::array<CharClass, 0x100> classes = [] {
        std::array<CharClass, 0x100> table{};
        for (char16_t c = 0; c < 0x100; ++c)
            table[c] = ClassOf(c);
        return table;
    }();
    return classes;
}

bool FitsInt16(int32_t value) {
    return value >= std::numeric_limits<int16_t>::min() &&
           value <= std::numeric_limits<int16_t>::max();
}

} // namespace

PairShaping::PairShaping(const FontFace& face)
    : face_(face), latin_(HB_SCRIPT_LATIN), common_(HB_SCRIPT_INVALID),
      buffer_(hb_buffer_create()) {}

PairShaping::~PairShaping() {
    hb_buffer_destroy(buffer_);
}

bool PairShaping::Shape(QStringView text, std::vector<uint32_t>& glyphs,
                        std::vector<int32_t>& advances) {
    // A text that qualifies gives exactly one glyph per character, so the vectors get their final
    // size here and the callback only fills them in.
    glyphs.resize(size_t(text.size()));
    advances.resize(size_t(text.size()));
    size_t i = 0;
    return Walk(text, [&](uint32_t glyph, int32_t advance) {
        glyphs[i] = glyph;
        advances[i++] = advance;
    });
}

bool PairShaping::Width(QStringView text, double scale, double& width) {
    // Summed in a local because Walk may hand over some advances before it meets a character that
    // does not qualify.
    double sum = 0;
    if (!Walk(text, [&](uint32_t, int32_t advance) { sum += advance * scale; }))
        return false;
    width = sum;
    return true;
}

// Hands each character's glyph and kerned advance to take, in order; false when the text
// does not qualify, possibly after some characters were handed over. A pair is only simple when
// both its characters are, so after the first character one look-up in the pair table tells
// whether the next character qualifies; tables not yet measured are filled on the way.
template <typename Take> bool PairShaping::Walk(QStringView text, Take take) {
    const size_t n = size_t(text.size());
    if (n == 0)
        return false;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    // HarfBuzz takes the script from the first letter; a text without letters has none.
    // Characters of no qualifying class are found below: their singles are never simple.
    const auto& classes = CharClasses();
    bool latin = false;
    for (size_t i = 0; i < n && !latin; ++i)
        latin = s[i] < 0x100 && classes[s[i]] == CharClass::Latin;
    Model& model = latin ? latin_ : common_;
    if (!Usable(model))
        return false;
    const Single* const singles = model.Singles.data();
    const Pair* const pairs = model.Pairs.data();
    unsigned previous = unsigned(s[0]) - First;
    if (previous >= Count)
        return false;
    if (singles[previous].State == Known::NotYet)
        Measure(model, previous);
    if (singles[previous].State != Known::Simple)
        return false;
    // The previous character waits for the kerning of the pair it begins.
    uint32_t previousGlyph = singles[previous].Glyph;
    int32_t previousAdvance = singles[previous].Advance;
    for (size_t i = 1; i < n; ++i) {
        const unsigned c = unsigned(s[i]) - First;
        if (c >= Count)
            return false;
        const Pair* const pair = pairs + previous * Count + c;
        if (pair->State != Known::Simple) {
            if (pair->State == Known::NotSimple)
                return false;
            if (singles[c].State == Known::NotYet)
                Measure(model, c);
            if (singles[c].State != Known::Simple ||
                Measure(model, previous, c).State != Known::Simple)
                return false;
        }
        take(previousGlyph, previousAdvance + pair->First);
        previous = c;
        previousGlyph = singles[c].Glyph;
        previousAdvance = singles[c].Advance + pair->Second;
    }
    take(previousGlyph, previousAdvance);
    return true;
}

void PairShaping::Check(Model& model) {
    model.Beyond = GlyphsBeyondPairs(face_.HbFace(), hb_script_t(model.Script));
    model.Checked = true;
    if (model.Beyond)
        model.Pairs.resize(Count * Count);
}

const PairShaping::Single& PairShaping::Measure(Model& model, unsigned index) {
    const char16_t c = char16_t(First + index);
    Single& single = model.Singles[index];
    // Set before the tests, so that every early return leaves the refusal in the table and the
    // character is not measured again.
    single.State = Known::NotSimple;
    hb_codepoint_t glyph = 0;
    if (CharClasses()[c] == CharClass::Other ||
        !hb_font_get_nominal_glyph(face_.HbFont(), c, &glyph) || glyph >= model.Beyond->size() ||
        (*model.Beyond)[glyph])
        return single;
    // Ligatures, marks and components may be skipped by lookups that pass over them.
    const hb_ot_layout_glyph_class_t glyphClass =
        hb_ot_layout_get_glyph_class(face_.HbFace(), glyph);
    if (glyphClass != HB_OT_LAYOUT_GLYPH_CLASS_UNCLASSIFIED &&
        glyphClass != HB_OT_LAYOUT_GLYPH_CLASS_BASE_GLYPH)
        return single;
    if (ShapeWithHarfBuzz(model, &c, 1) != 1)
        return single;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, nullptr);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, nullptr);
    // A glyph other than the nominal one means HarfBuzz replaced it, and the Beyond test above was
    // made for the nominal glyph.
    if (info[0].codepoint != glyph)
        return single;
    single = {Known::Simple, glyph, pos[0].x_advance};
    return single;
}

const PairShaping::Pair& PairShaping::Measure(Model& model, unsigned first, unsigned second) {
    Pair& pair = model.Pairs[first * Count + second];
    pair.State = Known::NotSimple;
    const char16_t text[] = {char16_t(First + first), char16_t(First + second)};
    if (ShapeWithHarfBuzz(model, text, 2) != 2)
        return pair;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, nullptr);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, nullptr);
    const Single& a = model.Singles[first];
    const Single& b = model.Singles[second];
    // Clusters 0 and 1 show that each character kept a glyph of its own, in text order.
    if (info[0].codepoint != a.Glyph || info[1].codepoint != b.Glyph || info[0].cluster != 0 ||
        info[1].cluster != 1)
        return pair;
    // Only the pair's own effect is kept: a first glyph shaped to 560 whose single advance is 600
    // stores -40, which Walk adds back.
    const int32_t firstKern = pos[0].x_advance - a.Advance;
    const int32_t secondKern = pos[1].x_advance - b.Advance;
    // Pair holds 16-bit values; kerning outside -32768 to 32767 leaves the pair NotSimple instead
    // of being cut short.
    if (!FitsInt16(firstKern) || !FitsInt16(secondKern))
        return pair;
    pair = {Known::Simple, int16_t(firstKern), int16_t(secondKern)};
    return pair;
}

unsigned PairShaping::ShapeWithHarfBuzz(const Model& model, const char16_t* text, int length) {
    // This also forgets the previous script, direction and language, so they have to be set again
    // for each run. The info and position arrays of an earlier run must not be used after this
    // point.
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf16(buffer_, reinterpret_cast<const uint16_t*>(text), length, 0, length);
    hb_buffer_set_script(buffer_, hb_script_t(model.Script));
    // Fills in what is still unset: left to right and the default language, as in the plan that
    // GlyphsBeyondPairs examined. For the common model the script is unset too, and characters of
    // the Common script do not supply one.
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(face_.HbFont(), buffer_, nullptr, 0);
    return hb_buffer_get_length(buffer_);
}

} // namespace zr
