/*
 * Holds PairShaping against HarfBuzz on the same face and text; glyphs and unscaled advances must
 * be equal. Shape returns false for a text it does not take, and the comparing tests skip such
 * texts, so other checks pin down which texts must be taken and which refused. The last test goes
 * through TextShaper instead, where the advances are scaled and both kinds of text must give
 * HarfBuzz's result.
 */
#include "platform/pdf/PairShaping.h"
#include "HarfBuzzReference.h"
#include "platform/pdf/FontFace.h"
#include "platform/pdf/TextShaper.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <random>

namespace zr::test {
namespace {

TFont Font(const QString& name, bool bold) {
    TFont font;
    font.Name = name;
    font.Size = 10;
    font.PixelsPerInch = 600;
    font.Style.Bold = bold;
    return font;
}

// Liberation Sans, Serif and Mono, regular and bold.
std::vector<TFont> Fonts() {
    std::vector<TFont> fonts;
    for (const char* name : {"Arial", "Times New Roman", "Courier New"})
        for (bool bold : {false, true})
            fonts.push_back(Font(name, bold));
    return fonts;
}

// Names the face by its font file, because the file found for a font name such as Arial can be
// another family's.
std::string Describe(const FontFace& face, const QString& text) {
    return QFileInfo(face.Path()).fileName().toStdString() + ": \"" + text.toStdString() + "\"";
}

// Texts as reports print them: names with Swedish letters, numbers, dates, punctuation, and
// kerning pairs (AV, To, Wa, 11, L', r.).
const QStringList RealTexts = {
    "Kund 000123 AB",
    "Kund 099999 AB",
    "Saldo",
    "Kund",
    "Sid: 1",
    "Sid: 2273",
    "-835.86",
    "10081.00",
    "-5000.00",
    "15000.00",
    "0.00",
    "1111.11",
    "1 174,50",
    "2024-06-01",
    "12:30:45",
    "Åsa Öberg",
    "Ängelholms Järn & Trä AB",
    "Östra Förstadsgatan 7",
    "Björk, Lärk & Gran",
    "Åke Ärlig-Öhman",
    "ÅÄÖ åäö",
    "AVATAR Wa To",
    "L'Oréal «Très» jolie",
    "Tyrväntö r. y.",
    "Summa:",
    "Totalsumma",
    "(42) [7] {x}",
    "100 %",
    "a/b\\c",
    "x = y + z * 2",
    "#13 @ $ ~",
    "§ 3 ¶ © ® ° ± ² ³ µ · ¹ º ¼ ½ ¾",
    "¡Olé! ¿Qué?",
    "Ñandú Çà ß ÿ þ ð æ ø",
    "× ÷ ¬ ¦ ¨ ¯ ´ ¸",
    "¤ ¢ £ ¥",
    "\"quoted\" 'single'",
    "fi fl ffi ffl",
    "Office fjord",
    "Lj Nj dž",
    "AAAA",
    "WAVE",
    "Yo-yo",
    "P.O. Box 11",
    "     ",
    " leading",
    "trailing ",
};

TEST(PairShaping, GivesHarfBuzzGlyphsAndAdvancesForRealTexts) {
    for (const TFont& font : Fonts()) {
        const FontFace& face = TextShaper::Instance().Face(font);
        // One PairShaping serves all texts of a face, and the two vectors are reused, so a glyph
        // left over from the text before would show up as a mismatch.
        PairShaping pairs(face);
        std::vector<uint32_t> glyphs;
        std::vector<int32_t> advances;
        for (const QString& text : RealTexts) {
            // A refusal is no error here: such a text is HarfBuzz's to shape.
            // TakesTheTextsOfATableReport makes sure that the common ones are not refused.
            if (!pairs.Shape(text, glyphs, advances))
                continue;
            const HarfBuzzRun expected = ShapeWithHarfBuzz(face, text);
            EXPECT_EQ(glyphs, expected.Glyphs) << Describe(face, text);
            EXPECT_EQ(advances, expected.Advances) << Describe(face, text);
            // Shape returns no clusters, so its texts must be ones where glyph i comes from UTF-16
            // unit i. For "Kund" HarfBuzz has to report 0, 1, 2, 3; a ligature would leave a gap
            // in that row and fail here.
            std::vector<uint32_t> oneClusterEach(size_t(text.size()));
            for (size_t i = 0; i < oneClusterEach.size(); ++i)
                oneClusterEach[i] = uint32_t(i);
            EXPECT_EQ(oneClusterEach, expected.Clusters) << Describe(face, text);
        }
    }
}

// Without this test a Shape that refused everything would pass the comparison above. These texts
// must be taken in all six fonts, including Swedish letters, repeated digits and kerned capitals.
TEST(PairShaping, TakesTheTextsOfATableReport) {
    for (const TFont& font : Fonts()) {
        const FontFace& face = TextShaper::Instance().Face(font);
        PairShaping pairs(face);
        std::vector<uint32_t> glyphs;
        std::vector<int32_t> advances;
        for (const QString& text : QStringList{"Kund 000123 AB", "Saldo", "Sid: 12", "-835.86",
                                               "10081.00", "Åsa Öberg", "1111.11", "AVATAR Wa To"})
            EXPECT_TRUE(pairs.Shape(text, glyphs, advances)) << Describe(face, text);
    }
}

// Random texts of printable Latin-1 characters, so that the kerning of every pair meets the
// kerning of its neighbours in many combinations.
TEST(PairShaping, GivesHarfBuzzGlyphsAndAdvancesForRandomTexts) {
    // The fixed seed gives the same sequence in each run, so a failing text can be met again. The
    // generator is not restarted per font, so each font gets texts of its own.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> length(1, 12);
    std::uniform_int_distribution<int> character(0x20, 0xFF);
    for (const TFont& font : Fonts()) {
        const FontFace& face = TextShaper::Instance().Face(font);
        PairShaping pairs(face);
        std::vector<uint32_t> glyphs;
        std::vector<int32_t> advances;
        int taken = 0;
        constexpr int Texts = 3000;
        for (int t = 0; t < Texts; ++t) {
            QString text;
            // The length is drawn once, in the loop's first part, and the text grows until it has
            // that many characters. A draw from 0x7F to 0x9F, the control characters, adds nothing
            // and is drawn again, so the length still comes out as n.
            for (int n = length(random); text.size() < n;) {
                const char16_t c = char16_t(character(random));
                if (c < 0x7F || c >= 0xA0)
                    text += QChar(c);
            }
            if (!pairs.Shape(text, glyphs, advances))
                continue;
            // Counts the texts really compared, for the check after the loop.
            ++taken;
            const HarfBuzzRun expected = ShapeWithHarfBuzz(face, text);
            // Stops at the first mismatch, unlike the fixed texts, where each one that differs is
            // listed; thousands of random texts could otherwise flood the output.
            ASSERT_EQ(glyphs, expected.Glyphs) << Describe(face, text);
            ASSERT_EQ(advances, expected.Advances) << Describe(face, text);
        }
        // More than 1500 of the 3000 texts must have been compared, or the test would prove
        // little. Some refusals are expected, since the soft hyphen 0xAD lies within the range
        // drawn.
        EXPECT_GT(taken, Texts / 2) << Describe(face, {});
    }
}

// Texts that must be refused: the empty one, those with control characters (tab, line feed, 0x85),
// a combining accent, a soft hyphen, and characters beyond Latin-1 such as the euro sign and
// Greek. Being within Latin-1 is therefore not enough to be taken.
TEST(PairShaping, LeavesOtherTextsToHarfBuzz) {
    const FontFace& face = TextShaper::Instance().Face(Font("Arial", false));
    PairShaping pairs(face);
    std::vector<uint32_t> glyphs;
    std::vector<int32_t> advances;
    for (const QString& text :
         {QString(), QStringLiteral("a\tb"), QStringLiteral("line\n"), QStringLiteral("e\u0301"),
          QStringLiteral("10 €"), QStringLiteral("soft\u00ADhyphen"), QStringLiteral("\u2603"),
          QStringLiteral("Ελλάδα"), QStringLiteral("a\u0085b")})
        EXPECT_FALSE(pairs.Shape(text, glyphs, advances)) << text.toStdString();
}

// The shaper gives the same run whichever way it takes: a simple text, then one that needs
// HarfBuzz, then the simple one again.
TEST(PairShaping, ShaperResultsMatchHarfBuzzEitherWay) {
    TextShaper& shaper = TextShaper::Instance();
    for (const TFont& font : Fonts()) {
        const FontFace& face = shaper.Face(font);
        // HarfBuzz's reference advances are in font units, while the shaper gives them at the
        // font's pixel size; this factor converts one to the other.
        const double scale = font.PixelSize() / face.UnitsPerEm();
        for (const QString& text : RealTexts + QStringList{"10 €", "e\u0301t\u00E9"}) {
            const HarfBuzzRun expected = ShapeWithHarfBuzz(face, text);
            const ShapedText& shaped = shaper.Shape(font, text);
            // One run means that the font's own face served the whole text, which is what makes a
            // single HarfBuzz run comparable; the face check below compares addresses for the same
            // reason.
            ASSERT_EQ(shaped.Runs.size(), 1u) << Describe(face, text);
            const ShapedRun& run = shaped.Runs.front();
            EXPECT_EQ(run.Face, &face);
            EXPECT_EQ(run.Text, text);
            EXPECT_EQ(run.Glyphs, expected.Glyphs) << Describe(face, text);
            EXPECT_EQ(run.Clusters, expected.Clusters) << Describe(face, text);
            double width = 0;
            std::vector<double> advances;
            // Each advance is scaled first and then added, in glyph order. The results are
            // compared as exact doubles, and scaling the integer total instead could round
            // differently in the last bit.
            for (int32_t advance : expected.Advances) {
                advances.push_back(advance * scale);
                width += advances.back();
            }
            EXPECT_EQ(run.Advances, advances) << Describe(face, text);
            EXPECT_EQ(shaped.Width, width) << Describe(face, text);
            EXPECT_EQ(shaper.TextWidth(font, text), width) << Describe(face, text);
        }
    }
}

} // namespace
} // namespace zr::test
