/*
 * Checks the values a new TTextOptions starts with, how TPreviewPrinter takes over a set of
 * options, and how a change of unit rescales the page margins. The printer owns one TTextOptions
 * object for its whole life, and the later tests hold a reference to it across the setter calls.
 * Values that are merely copied are compared exactly, while converted margins are compared with a
 * small tolerance.
 */
#include "preview/PrevPrinter.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Parts not passed in, such as the colour, keep what the TFont constructor gives them.
TFont Font(const char* name, int size, TFontStyles style) {
    TFont font;
    font.Name = QString::fromLatin1(name);
    font.Size = size;
    font.Style = style;
    return font;
}

TEST(TextOptionsTest, StartsWithTheDefaults) {
    const TTextOptions options;
    EXPECT_EQ(options.DrawStyle, TDrawStyle::dsStandard);
    // The list holds copies of the four margins, so a failure shows the value but not which margin
    // it came from.
    for (double margin :
         {options.MarginLeft, options.MarginTop, options.MarginRight, options.MarginBottom})
        EXPECT_EQ(margin, 1.0);
    EXPECT_EQ(options.BodyFont, Font("Arial", 10, {}));
    EXPECT_EQ(options.HeaderFont, Font("Times New Roman", 18, {.Bold = true}));
    EXPECT_EQ(options.FooterFont, Font("Times New Roman", 10, {.Italic = true}));
    // FooterFont is pinned just above, so this also fixes the page number font at Times New Roman
    // 10 italic.
    EXPECT_EQ(options.PageNumFont, options.FooterFont);
    EXPECT_TRUE(options.Header.isEmpty());
    EXPECT_TRUE(options.Footer.isEmpty());
    EXPECT_EQ(options.HeaderMargin, 0.5);
    EXPECT_EQ(options.FooterMargin, 0.75);
    EXPECT_EQ(options.HeaderAlign, TAlignment::taCenter);
    EXPECT_EQ(options.FooterAlign, TAlignment::taCenter);
    EXPECT_EQ(options.PrintPageNumber, TPrintPageNumber::pnBottom);
    EXPECT_EQ(options.PageNumAlign, TAlignment::taRightJustify);
    EXPECT_EQ(options.PageNumText, QStringLiteral("Page %d"));
}

TEST(TextOptionsTest, AssignCopiesEveryPropertyAndTheFontsByValue) {
    // Each property gets a value other than its default, and the four margins differ from each
    // other, so a property that is skipped or swapped in the copy shows up below.
    TTextOptions source;
    source.DrawStyle = TDrawStyle::dsOwnerDrawFixed;
    source.MarginLeft = 2;
    source.MarginTop = 3;
    source.MarginRight = 4;
    source.MarginBottom = 5;
    source.BodyFont = Font("Courier New", 9, {.Underline = true});
    source.HeaderFont = Font("Arial", 20, {});
    source.FooterFont = Font("Arial", 7, {.StrikeOut = true});
    source.PageNumFont = Font("Arial", 8, {.Bold = true});
    source.Header = QStringLiteral("Rubrik");
    source.Footer = QStringLiteral("Fot");
    source.HeaderMargin = 0.25;
    source.FooterMargin = 0.3;
    source.HeaderAlign = TAlignment::taLeftJustify;
    source.FooterAlign = TAlignment::taRightJustify;
    source.PrintPageNumber = TPrintPageNumber::pnTop;
    source.PageNumAlign = TAlignment::taCenter;
    source.PageNumText = QStringLiteral("Sida %d");

    TPreviewPrinter printer;
    // Taken before the assignment, so that the address check can tell copying into this object
    // from replacing it.
    TTextOptions& owned = printer.TextOptions();
    printer.SetTextOptions(source);
    EXPECT_EQ(&printer.TextOptions(), &owned); // the owned object stays
    EXPECT_EQ(owned.DrawStyle, source.DrawStyle);
    EXPECT_EQ(owned.MarginLeft, 2);
    EXPECT_EQ(owned.MarginTop, 3);
    EXPECT_EQ(owned.MarginRight, 4);
    EXPECT_EQ(owned.MarginBottom, 5);
    EXPECT_EQ(owned.BodyFont, source.BodyFont);
    EXPECT_EQ(owned.HeaderFont, source.HeaderFont);
    EXPECT_EQ(owned.FooterFont, source.FooterFont);
    EXPECT_EQ(owned.PageNumFont, source.PageNumFont);
    EXPECT_EQ(owned.Header, source.Header);
    EXPECT_EQ(owned.Footer, source.Footer);
    EXPECT_EQ(owned.HeaderMargin, 0.25);
    // 0.3 has no exact binary form, but both sides are the same double, so exact comparison holds
    // for a plain copy.
    EXPECT_EQ(owned.FooterMargin, 0.3);
    EXPECT_EQ(owned.HeaderAlign, source.HeaderAlign);
    EXPECT_EQ(owned.FooterAlign, source.FooterAlign);
    EXPECT_EQ(owned.PrintPageNumber, source.PrintPageNumber);
    EXPECT_EQ(owned.PageNumAlign, source.PageNumAlign);
    EXPECT_EQ(owned.PageNumText, source.PageNumText);

    source.BodyFont.Size = 30; // a copy, not a reference to the source's font
    EXPECT_EQ(owned.BodyFont.Size, 9);
    // Source and target are the same object here, so an assignment that cleared the target first
    // would lose the values.
    printer.SetTextOptions(printer.TextOptions()); // the owned object onto itself
    EXPECT_EQ(owned.BodyFont.Size, 9);
}

TEST(TextOptionsTest, UnitsConvertThePageMarginsOnly) {
    TPreviewPrinter printer;
    TTextOptions& options = printer.TextOptions();
    // One margin differs from the others, so the conversion is seen to work on each value: 0.5 *
    // 2.54 = 1.27, where 1.0 gives 2.54.
    options.MarginTop = 0.5;
    printer.SetUnits(TUnits::unCentimeters);
    EXPECT_DOUBLE_EQ(options.MarginLeft, 2.54);
    EXPECT_DOUBLE_EQ(options.MarginTop, 1.27);
    EXPECT_DOUBLE_EQ(options.MarginRight, 2.54);
    EXPECT_DOUBLE_EQ(options.MarginBottom, 2.54);
    printer.SetUnits(TUnits::unCentimeters); // the same unit again changes nothing
    EXPECT_DOUBLE_EQ(options.MarginLeft, 2.54);
    printer.SetUnits(TUnits::unInches);
    EXPECT_DOUBLE_EQ(options.MarginLeft, 1.0);
    EXPECT_DOUBLE_EQ(options.MarginTop, 0.5);
    EXPECT_EQ(printer.Units(), TUnits::unInches);
    EXPECT_EQ(options.HeaderMargin, 0.5);
    EXPECT_EQ(options.FooterMargin, 0.75);
}

} // namespace
} // namespace zr::test
