#include "LayoutReach.h"

#include "FontTable.h"

#include <hb-aat.h>
#include <hb-ot.h>

namespace zr {

namespace {

// GPOS lookup types.
constexpr unsigned SinglePos = 1, PairPos = 2, MarkBasePos = 4, MarkLigPos = 5, MarkMarkPos = 6,
                   ExtensionPos = 9;

// A kern table that HarfBuzz applies as pair kerning only: the OpenType form with subtables of
// format 0 or 2 (or no table at all).
bool KernIsPairs(hb_face_t* face) {
    const FontTable kern(face, HB_TAG('k', 'e', 'r', 'n'));
    if (kern.Empty())
        return true;
    if (kern.U16(0) != 0) // the Apple form, which has state machines
        return false;
    unsigned offset = 4;
    for (unsigned i = 0, count = kern.U16(2); i < count; ++i) {
        const unsigned format = kern.U16(offset + 4) >> 8;
        if (format != 0 && format != 2)
            return false;
        offset += kern.U16(offset + 2);
    }
    return true;
}

class GlyphMarks {
public:
    explicit GlyphMarks(hb_face_t* face) : marked_(hb_face_get_glyph_count(face)) {}

    void Mark(hb_codepoint_t glyph) {
        if (glyph < marked_.size())
            marked_[glyph] = true;
    }
    void Mark(const hb_set_t* glyphs) {
        for (hb_codepoint_t g = HB_SET_VALUE_INVALID; hb_set_next(glyphs, &g);)
            Mark(g);
    }
    // Every glyph a lookup names: in its input and in the context before and after it.
    void MarkLookup(hb_face_t* face, hb_tag_t table, unsigned lookup) {
        hb_set_t* before = hb_set_create();
        hb_set_t* input = hb_set_create();
        hb_set_t* after = hb_set_create();
        hb_ot_layout_lookup_collect_glyphs(face, table, lookup, before, input, after, nullptr);
        Mark(before);
        Mark(input);
        Mark(after);
        hb_set_destroy(before);
        hb_set_destroy(input);
        hb_set_destroy(after);
    }
    // The glyphs of a coverage table.
    void MarkCoverage(const FontTable& table, unsigned offset) {
        const unsigned format = table.U16(offset), count = table.U16(offset + 2);
        for (unsigned i = 0; i < count; ++i) {
            if (format == 1) {
                Mark(table.U16(offset + 4 + 2 * i));
            } else if (format == 2) {
                const unsigned range = offset + 4 + 6 * i;
                for (unsigned g = table.U16(range); g <= table.U16(range + 2); ++g)
                    Mark(g);
            }
        }
    }
    std::vector<bool> Take() { return std::move(marked_); }

private:
    std::vector<bool> marked_;
};

// A lookup of a GSUB or GPOS table: its type and subtables, extensions unwrapped.
class Lookup {
public:
    Lookup(const FontTable& table, unsigned index, unsigned extensionType) : table_(table) {
        const unsigned list = table.U16(8);
        offset_ = list + table.U16(list + 2 + 2 * index);
        type_ = table.U16(offset_);
        extension_ = type_ == extensionType;
        if (extension_ && SubtableCount() > 0)
            type_ = table.U16(Subtable(0) + 2);
    }
    unsigned Type() const { return type_; }
    unsigned SubtableCount() const { return table_.U16(offset_ + 4); }
    unsigned Subtable(unsigned i) const {
        const unsigned at = offset_ + table_.U16(offset_ + 6 + 2 * i);
        return extension_ ? at + table_.U32(at + 4) : at;
    }

private:
    const FontTable& table_;
    unsigned offset_ = 0;
    unsigned type_ = 0;
    bool extension_ = false;
};

template <typename Visit>
void ForEachPlanLookup(hb_shape_plan_t* plan, hb_tag_t table, Visit visit) {
    hb_set_t* lookups = hb_set_create();
    hb_ot_shape_plan_collect_lookups(plan, table, lookups);
    for (hb_codepoint_t i = HB_SET_VALUE_INVALID; hb_set_next(lookups, &i);)
        visit(unsigned(i));
    hb_set_destroy(lookups);
}

} // namespace

std::optional<std::vector<bool>> GlyphsBeyondPairs(hb_face_t* face, hb_script_t script) {
    if (hb_aat_layout_has_substitution(face) || hb_aat_layout_has_positioning(face) ||
        hb_aat_layout_has_tracking(face) || hb_ot_var_has_data(face) || !KernIsPairs(face))
        return std::nullopt;

    hb_segment_properties_t props = HB_SEGMENT_PROPERTIES_DEFAULT;
    props.direction = HB_DIRECTION_LTR;
    props.script = script;
    props.language = hb_language_get_default();
    hb_shape_plan_t* plan = hb_shape_plan_create_cached(face, &props, nullptr, 0, nullptr);

    GlyphMarks beyond(face);
    // Substitutions: every glyph they name.
    ForEachPlanLookup(plan, HB_OT_TAG_GSUB,
                      [&](unsigned index) { beyond.MarkLookup(face, HB_OT_TAG_GSUB, index); });
    // Positioning: single adjustments are a glyph's own; pair kerning that leaves the second
    // glyph alone lets that glyph pair with the next; mark attachments act only on the glyphs
    // of their mark coverage. Everything else marks every glyph it names.
    const FontTable gpos(face, HB_OT_TAG_GPOS);
    ForEachPlanLookup(plan, HB_OT_TAG_GPOS, [&](unsigned index) {
        const Lookup lookup(gpos, index, ExtensionPos);
        switch (lookup.Type()) {
        case SinglePos:
            return;
        case PairPos:
            for (unsigned i = 0; i < lookup.SubtableCount(); ++i) {
                if (gpos.U16(lookup.Subtable(i) + 6) != 0) { // the second glyph's value format
                    beyond.MarkLookup(face, HB_OT_TAG_GPOS, index);
                    return;
                }
            }
            return;
        case MarkBasePos:
        case MarkLigPos:
        case MarkMarkPos:
            for (unsigned i = 0; i < lookup.SubtableCount(); ++i) {
                const unsigned subtable = lookup.Subtable(i);
                beyond.MarkCoverage(gpos, subtable + gpos.U16(subtable + 2));
            }
            return;
        default:
            beyond.MarkLookup(face, HB_OT_TAG_GPOS, index);
        }
    });
    hb_shape_plan_destroy(plan);
    return beyond.Take();
}

} // namespace zr
