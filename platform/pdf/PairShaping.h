#pragma once

#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct hb_buffer_t;

namespace zr {

class FontFace;

// Shapes texts of Latin-1 characters from tables of one face where that gives exactly what
// HarfBuzz gives: each character's own glyph and advance, plus the kerning HarfBuzz applies
// between neighbours. Which characters qualify follows from the face's layout lookups (see
// GlyphsBeyondPairs); their glyphs, advances and pair kerning are measured with HarfBuzz as
// texts first need them. Any other text is left to HarfBuzz.
class PairShaping {
public:
    explicit PairShaping(const FontFace& face);
    ~PairShaping();
    PairShaping(const PairShaping&) = delete;
    PairShaping& operator=(const PairShaping&) = delete;

    // The text's glyphs and advances in font units, one of each per character, as HarfBuzz
    // would shape the whole text; false, with the vectors left unspecified, when the text does
    // not qualify (or is empty).
    bool Shape(QStringView text, std::vector<uint32_t>& glyphs, std::vector<int32_t>& advances);
    // The sum of the advances, each in font units times scale, added in order as the shaper
    // adds HarfBuzz's; false, with width unchanged, when the text does not qualify.
    bool Width(QStringView text, double scale, double& width);

private:
    static constexpr char16_t First = 0x20; // the characters the tables cover
    static constexpr unsigned Count = 0x100 - First;

    enum class Known : uint8_t { NotYet, Simple, NotSimple };
    struct Single {
        Known State = Known::NotYet;
        uint32_t Glyph = 0;
        int32_t Advance = 0;
    };
    struct Pair {
        Known State = Known::NotYet;
        int16_t First = 0;  // added to the first glyph's advance
        int16_t Second = 0; // added to the second glyph's advance
    };
    // What HarfBuzz does under one script's plan: Latin, or none for texts without letters.
    struct Model {
        explicit Model(uint32_t script) : Script(script) {}
        uint32_t Script;
        bool Checked = false;
        std::optional<std::vector<bool>> Beyond; // glyphs that do not qualify
        std::array<Single, Count> Singles{};
        std::vector<Pair> Pairs; // Count x Count, once the model is usable
    };

    template <typename Take> bool Walk(QStringView text, Take take);
    bool Usable(Model& model) {
        if (!model.Checked)
            Check(model);
        return model.Beyond.has_value();
    }
    void Check(Model& model);
    // Measure a character, or a pair of characters whose singles are simple; by index in the
    // tables (the character less First).
    const Single& Measure(Model& model, unsigned index);
    const Pair& Measure(Model& model, unsigned first, unsigned second);
    // HarfBuzz's glyphs and advances for one or two characters under the model's script.
    unsigned ShapeWithHarfBuzz(const Model& model, const char16_t* text, int length);

    const FontFace& face_;
    Model latin_, common_;
    hb_buffer_t* buffer_;
};

} // namespace zr
