/*
 * Checks how text becomes glyphs, widths and line metrics: which face a font resolves to, what
 * happens to characters that face lacks, and how long shaped results are kept. Expected widths
 * come from a HarfBuzz reference or from other measurements by the shaper. The tests on one thread
 * share a shaper, so its cache and its count carry over from one to the next; the cache tests
 * therefore compare differences in the count and use texts of their own.
 */
#include "platform/pdf/TextShaper.h"
#include "HarfBuzzReference.h"
#include "platform/pdf/FontFace.h"
#include "platform/pdf/ShapeCache.h"

#include <QFileInfo>
#include <future>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Size is in points and widths come out in pixels: at 600 pixels per inch, size 10 is 10 * 600 /
// 72 = 83.33 pixels.
TFont Font(const QString& name, int size, int ppi = 600) {
    TFont f;
    f.Name = name;
    f.Size = size;
    f.PixelsPerInch = ppi;
    return f;
}

TEST(TextShaper, ResolvesWindowsFontsToLiberation) {
    struct Case {
        QString name;
        bool bold, italic;
        QString file;
    } cases[] = {
        {"Arial", false, false, "LiberationSans-Regular.ttf"},
        {"Arial", true, false, "LiberationSans-Bold.ttf"},
        {"Times New Roman", false, false, "LiberationSerif-Regular.ttf"},
        {"Times New Roman", false, true, "LiberationSerif-Italic.ttf"},
        {"Courier New", false, false, "LiberationMono-Regular.ttf"},
        {"Courier New", true, true, "LiberationMono-BoldItalic.ttf"},
    };
    for (const Case& c : cases) {
        TFont font = Font(c.name, 10);
        font.Style.Bold = c.bold;
        font.Style.Italic = c.italic;
        // The file name alone is compared, since the font directory differs between systems.
        EXPECT_EQ(QFileInfo(TextShaper::Instance().Face(font).Path()).fileName(), c.file)
            << c.name.toStdString() << " bold " << c.bold << " italic " << c.italic;
    }
}

TEST(TextShaper, WidthIsKernedHarfBuzzAdvanceAtPixelSize) {
    const TFont font = Font("Arial", 10);
    ASSERT_DOUBLE_EQ(font.PixelSize(), 10 * 600 / 72.0);
    const FontFace& face = TextShaper::Instance().Face(font);
    for (const QString& text : {QStringLiteral("Kund 000123 AB"), QStringLiteral("AVATAR Wa To"),
                                QStringLiteral("åäö ÅÄÖ ¤ €")}) {
        // The reference advance is in font units; pixel size over units per em turns it into
        // pixels. With 2048 units per em, an advance of 1024 would be 41.67 pixels at size 10.
        const double expected = HarfBuzzAdvance(face, text) * font.PixelSize() / face.UnitsPerEm();
        EXPECT_NEAR(TextShaper::Instance().TextWidth(font, text), expected, 1e-9)
            << text.toStdString();
    }
    // Kerning is applied: "AV" is narrower than "A" and "V" apart.
    TextShaper& shaper = TextShaper::Instance();
    EXPECT_LT(shaper.TextWidth(font, "AV"),
              shaper.TextWidth(font, "A") + shaper.TextWidth(font, "V"));
}

// The cache holds the texts that need HarfBuzz (here for "€", which the pair tables leave out).
TEST(TextShaper, MeasuringTwiceHitsTheCache) {
    TextShaper& shaper = TextShaper::Instance();
    const TFont font = Font("Arial", 10);
    const QString text = QStringLiteral("Cached once €");
    const double first = shaper.TextWidth(font, text);
    // Read after the first measuring, so that the repeated width and both shapes below must leave
    // it unchanged.
    const size_t shaped = shaper.ShapedCount();
    EXPECT_EQ(shaper.TextWidth(font, text), first);
    // Equal addresses show that Shape hands out the cached object itself, not a copy.
    EXPECT_EQ(&shaper.Shape(font, text), &shaper.Shape(font, text));
    EXPECT_EQ(shaper.ShapedCount(), shaped);
    // Another size is another entry.
    shaper.TextWidth(Font("Arial", 12), text);
    EXPECT_EQ(shaper.ShapedCount(), shaped + 1);
}

TEST(TextShaper, CachedResultsSurviveManyLaterTexts) {
    TextShaper& shaper = TextShaper::Instance();
    const TFont font = Font("Arial", 9);
    const ShapedText& kept = shaper.Shape(font, "kept €");
    const double width = kept.Width;
    // Adds Capacity - 1 texts, which together with the kept one just fill the cache, so the
    // reference must still be valid afterwards. Callers can't count on more than that: a reference
    // from Shape may end once Capacity other texts have been shaped. The "€" makes each number go
    // through the cache instead of the pair tables.
    for (size_t i = 0; i + 1 < ShapeCache::Capacity; ++i)
        shaper.TextWidth(font, QString::number(i) + u'€');
    EXPECT_EQ(kept.Width, width);
    EXPECT_EQ(kept.Runs.at(0).Text, "kept €");
}

TEST(TextShaper, CacheForgetsOldTextsSoMemoryStaysBounded) {
    TextShaper& shaper = TextShaper::Instance();
    const TFont font = Font("Arial", 7);
    shaper.TextWidth(font, "early €");
    // Twice the capacity pushes the early text out, whatever earlier tests left in the cache.
    for (size_t i = 0; i < 2 * ShapeCache::Capacity; ++i)
        shaper.TextWidth(font, QString::number(i) + u'€');
    const size_t shaped = shaper.ShapedCount();
    shaper.TextWidth(font, "early €");
    // A rise of one means that the early text was shaped anew; had it still been cached, the count
    // would have stood still.
    EXPECT_EQ(shaper.ShapedCount(), shaped + 1);
}

TEST(TextShaper, MetricsOfLiberationSans) {
    const TFont font = Font("Arial", 10);
    const FontMetrics m = TextShaper::Instance().Metrics(font);
    const double px = font.PixelSize();
    // 1854 and 434 are font units in an em of 2048: at 83.33 pixels the ascent is 75.44 and the
    // descent 17.66, together 93.10. The descent is a positive distance, so Height is a plain sum.
    EXPECT_NEAR(m.Ascent, px * 1854 / 2048, 1e-9);
    EXPECT_NEAR(m.Descent, px * 434 / 2048, 1e-9);
    EXPECT_DOUBLE_EQ(m.Height, m.Ascent + m.Descent);
    EXPECT_GT(m.UnderlinePosition, 0);
    EXPECT_GT(m.UnderlineThickness, 0);
    EXPECT_GT(m.StrikeoutPosition, 0);
    EXPECT_LT(m.StrikeoutPosition, m.Ascent);
}

TEST(TextShaper, MissingCharactersComeFromAFallbackFace) {
    TextShaper& shaper = TextShaper::Instance();
    const TFont font = Font("Arial", 10);
    // U+2603 (snowman) is not in Liberation Sans but is in DejaVu Sans.
    const QString text = QStringLiteral("A\u2603B");
    // Guards the premise: if the main face had the glyph, no fallback would be needed and the
    // checks below would be about something else.
    ASSERT_FALSE(shaper.Face(font).HasGlyph(0x2603));
    const ShapedText& shaped = shaper.Shape(font, text);
    // Stops the test when the count is wrong, because the indexes below need three runs: "A", the
    // snowman and "B".
    ASSERT_EQ(shaped.Runs.size(), 3u);
    EXPECT_EQ(shaped.Runs[0].Face, &shaper.Face(font));
    EXPECT_NE(shaped.Runs[1].Face, &shaper.Face(font));
    EXPECT_EQ(shaped.Runs[1].Text, QStringLiteral("\u2603"));
    EXPECT_NE(shaped.Runs[1].Glyphs.at(0), 0u); // a real glyph, not the empty box
    EXPECT_EQ(shaped.Runs[2].Face, &shaper.Face(font));
    // "B" has index 2 in the whole text but 0 in its own run.
    EXPECT_EQ(shaped.Runs[2].Clusters.at(0), 0u); // clusters count from the run's own text
}

TEST(TextShaper, ControlCharactersDrawNothing) {
    TextShaper& shaper = TextShaper::Instance();
    const TFont font = Font("Arial", 10);
    // Six characters give three glyphs. The width equals the three letters measured alone, so a
    // tab leaves no gap and no kerning acts across the control characters.
    const ShapedText& shaped = shaper.Shape(font, "a\tb\r\nc");
    size_t glyphs = 0;
    for (const ShapedRun& run : shaped.Runs) {
        for (uint32_t glyph : run.Glyphs)
            EXPECT_NE(glyph, 0u); // never the empty box
        glyphs += run.Glyphs.size();
    }
    EXPECT_EQ(glyphs, 3u);
    EXPECT_DOUBLE_EQ(shaped.Width, shaper.TextWidth(font, "a") + shaper.TextWidth(font, "b") +
                                       shaper.TextWidth(font, "c"));
}

// Each thread shapes with its own shaper over the same faces: threads shaping at once get
// what one thread gets, fallback faces and texts beyond the pair tables included.
TEST(TextShaper, ThreadsShapingAtOnceGetTheSameResults) {
    // The defaulted comparison is exact: advances have no tolerance, and faces are compared by
    // address, so the threads must be using the same FontFace objects.
    struct Result {
        std::vector<const FontFace*> faces;
        std::vector<uint32_t> glyphs;
        std::vector<double> advances;
        bool operator==(const Result&) const = default;
    };
    const std::vector<TFont> fonts = {Font("Times New Roman", 11), Font("Courier New", 9)};
    // Captures fonts by reference and just reads it. The futures are declared later, and a future
    // from std::async waits for its thread when destroyed, so fonts outlives the threads even if
    // the test ends early.
    const auto shapeAll = [&] {
        std::vector<Result> results;
        for (int i = 0; i < 300; ++i) {
            const TFont& font = fonts[size_t(i) % fonts.size()];
            // Text and font change with i: i = 1 starts with "Kund 1", ends with 7 and is in
            // Courier New, i = 2 ends with 14 and is in Times New Roman.
            const QString text = QStringLiteral("Kund %1 ÅÄÖ \u2603 fi AV € %2").arg(i).arg(i * 7);
            Result result;
            // Instance is called inside the lambda, so it runs on the thread that shapes. Faces,
            // glyphs and advances are copied out because the shaped text belongs to that shaper's
            // cache.
            for (const ShapedRun& run : TextShaper::Instance().Shape(font, text).Runs) {
                result.faces.push_back(run.Face);
                result.glyphs.insert(result.glyphs.end(), run.Glyphs.begin(), run.Glyphs.end());
                result.advances.insert(result.advances.end(), run.Advances.begin(),
                                       run.Advances.end());
            }
            results.push_back(std::move(result));
        }
        return results;
    };
    std::vector<std::future<std::vector<Result>>> others;
    // std::launch::async forces a thread of its own for each call; the default policy may put the
    // work off until get(), and then nothing would run at once.
    for (int i = 0; i < 4; ++i)
        others.push_back(std::async(std::launch::async, shapeAll));
    const std::vector<Result> here = shapeAll();
    for (auto& other : others)
        EXPECT_TRUE(other.get() == here);
}

TEST(TextShaper, UnknownFamilyStillGetsAFace) {
    const TFont font = Font("No Such Family 123", 10);
    // A width above zero shows that a substitute face was found and gave real advances.
    EXPECT_GT(TextShaper::Instance().TextWidth(font, "abc"), 0);
}

} // namespace
} // namespace zr::test
