#include "platform/recording/LaidOutGlyphs.h"
#include "platform/graphics/TMetafileCanvas.h"
#include "platform/pdf/PdfWriter.h"
#include "platform/pdf/TextShaper.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

constexpr TDeviceMetrics kPrinter{600, 600, 4961, 7016};

std::vector<uint32_t> Ids(const LaidOutGlyphs::Glyphs& glyphs, size_t count) {
    return {glyphs.Ids, glyphs.Ids + count};
}

TEST(LaidOutGlyphs, AnEntryIsFoundOnlyForItsFaceAndText) {
    const int faceA = 0, faceB = 0; // two identities
    const QString text = QStringLiteral("Kund");
    LaidOutGlyphs glyphs;
    LaidOutGlyphs::Room room = glyphs.Open(text);
    for (uint16_t i = 0; i < 4; ++i) {
        room.Ids[i] = uint16_t(40 + i);
        room.Advances[i] = int16_t(-3 + i);
    }
    const uint32_t place = glyphs.Keep(&faceA, text);
    ASSERT_NE(place, 0u);
    const std::optional<LaidOutGlyphs::Glyphs> found = glyphs.Find(place, &faceA, text);
    ASSERT_TRUE(found);
    EXPECT_EQ(Ids(*found, 4), (std::vector<uint32_t>{40, 41, 42, 43}));
    EXPECT_EQ(found->Advances[0], -3);
    EXPECT_EQ(found->Advances[3], 0);

    struct Miss {
        uint32_t place;
        const void* face;
        QString text;
    } misses[] = {
        {place, &faceB, text},                   // another face
        {place, &faceA, QStringLiteral("Kunt")}, // the text changed after it was laid out
        {place, &faceA, QStringLiteral("Kun")},  // shorter
        {place, &faceA, QStringLiteral("Kunder")},
        {0, &faceA, text},         // no glyphs kept
        {place + 1, &faceA, text}, // not where an entry begins
        {1000, &faceA, text},      // beyond the page's glyphs
    };
    for (const Miss& miss : misses)
        EXPECT_FALSE(glyphs.Find(miss.place, miss.face, miss.text))
            << miss.place << " " << miss.text.toStdString();
}

TEST(LaidOutGlyphs, OnlyTheEntryOpenedForTheTextIsKept) {
    const int face = 0;
    LaidOutGlyphs glyphs;
    glyphs.Open(QStringLiteral("measured only"));
    glyphs.Open(QStringLiteral("drawn")); // drops the entry before
    EXPECT_EQ(glyphs.Keep(&face, QStringLiteral("other")), 0u);
    const uint32_t place = glyphs.Keep(&face, QStringLiteral("drawn"));
    EXPECT_EQ(place, 1u); // the dropped entry left no room behind
    EXPECT_EQ(glyphs.Keep(&face, QStringLiteral("drawn")), 0u); // kept once
    glyphs.Open(QStringLiteral("left open"));
    glyphs.Complete();
    EXPECT_TRUE(glyphs.Find(place, &face, QStringLiteral("drawn")));
    EXPECT_EQ(glyphs.Keep(&face, QStringLiteral("left open")), 0u);
}

TFont Arial(int size, bool bold = false) {
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = size;
    font.Style.Bold = bold;
    font.PixelsPerInch = 600;
    return font;
}

// Texts of a list with kerning, Swedish letters and glyphs whose codes PDF escapes (E, F, y in
// Liberation Sans are the bytes of "(", ")" and "\").
const QStringList ListTexts = {
    "Kund 000123 AB", "Fyra Efva Yxa AVATAR", "1 174,50", "Åsa Öberg", "Sid: 12", "-835.86"};

TEST(LaidOutGlyphs, DrawnTextsKeepTheGlyphsTheyWereMeasuredWith) {
    TMetafile page;
    {
        TMetafileCanvas canvas(page, kPrinter);
        canvas.Font() = Arial(10);
        for (const QString& text : ListTexts)
            canvas.TextOut(10, 20, text);
        canvas.TextWidth(QStringLiteral("measured, not drawn"));
        canvas.TextOut(10, 40, QStringLiteral("drawn, not measured"), 100);
        canvas.TextOut(10, 60, QStringLiteral("10 €")); // HarfBuzz shapes it
    }
    TextShaper& shaper = TextShaper::Instance();
    const FontFace& face = shaper.Face(Arial(10));
    ASSERT_EQ(page.Ops.size(), size_t(ListTexts.size()) + 2);
    for (const TMetafileOp& any : page.Ops) {
        const TTextOp& op = std::get<TTextOp>(any);
        const std::optional<LaidOutGlyphs::Glyphs> kept =
            page.Glyphs.Find(op.GlyphsAt, &face, op.Text);
        if (!ListTexts.contains(op.Text)) {
            EXPECT_EQ(op.GlyphsAt, 0u) << op.Text.toStdString();
            continue;
        }
        ASSERT_TRUE(kept) << op.Text.toStdString();
        const PairGlyphs* pairs = shaper.ShapeFromPairs(Arial(10), op.Text);
        ASSERT_TRUE(pairs) << op.Text.toStdString();
        EXPECT_EQ(Ids(*kept, size_t(op.Text.size())), pairs->Glyphs) << op.Text.toStdString();
        EXPECT_EQ(std::vector<int32_t>(kept->Advances, kept->Advances + op.Text.size()),
                  pairs->Advances)
            << op.Text.toStdString();
    }
}

QByteArray Pdf(std::vector<TMetafile> pages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    pdf::PdfWriter writer(buffer, {});
    for (TMetafile& page : pages)
        writer.AddPage(std::move(page));
    writer.Finish();
    return buffer.data();
}

std::vector<TMetafile> ListPages() {
    std::vector<TMetafile> pages(3);
    for (TMetafile& page : pages) {
        TMetafileCanvas canvas(page, kPrinter);
        canvas.Font() = Arial(10);
        int y = 100;
        for (const QString& text : ListTexts)
            canvas.TextOut(100, y += 120, text);
    }
    return pages;
}

// The writer gives the same bytes whether it takes the kept glyphs or shapes the texts again,
// also for texts whose text or font was changed after they were laid out.
TEST(LaidOutGlyphs, TheWriterGivesTheSameBytesWithOrWithoutThem) {
    std::vector<TMetafile> kept = ListPages();
    std::vector<TMetafile> shapedAgain = ListPages();
    for (TMetafile& page : shapedAgain)
        page.Glyphs = {};
    EXPECT_EQ(Pdf(kept), Pdf(shapedAgain));

    // As the page totals fill in a page number, and as a caller might change a font.
    auto change = [](std::vector<TMetafile>& pages) {
        std::get<TTextOp>(pages[0].Ops[0]).Text = QStringLiteral("Kund 000124 AB");
        std::get<TTextOp>(pages[1].Ops[1]).Font = std::make_shared<const TFont>(Arial(10, true));
        std::get<TTextOp>(pages[2].Ops[2]).Font = std::make_shared<const TFont>(Arial(14));
    };
    std::vector<TMetafile> changed = ListPages();
    change(changed);
    std::vector<TMetafile> changedWithout = ListPages();
    change(changedWithout);
    for (TMetafile& page : changedWithout)
        page.Glyphs = {};
    EXPECT_EQ(Pdf(std::move(changed)), Pdf(std::move(changedWithout)));
}

} // namespace
} // namespace zr::test
