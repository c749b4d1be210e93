/*
 * Checks the page size in pixels that a paper gives at a resolution: inches times dots per inch,
 * rounded to whole pixels, with width and height swapped for landscape.
 */
#include "platform/graphics/PaperSetup.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

TEST(PaperSetupTest, PagesInDevicePixelsRoundedHalvesToEven) {
    struct Case {
        QPageSize::PageSizeId size;
        int resolution;
        TPrinterOrientation orientation;
        int width, height;
    } cases[] = {
        {QPageSize::A4, 600, TPrinterOrientation::poPortrait, 4961, 7016},
        {QPageSize::A4, 600, TPrinterOrientation::poLandscape, 7016, 4961},
        {QPageSize::A4, 300, TPrinterOrientation::poPortrait, 2480, 3508},
        {QPageSize::Letter, 600, TPrinterOrientation::poPortrait, 5100, 6600},
        {QPageSize::Letter, 97, TPrinterOrientation::poPortrait, 824, 1067}, // 824.5
        {QPageSize::A5, 72, TPrinterOrientation::poPortrait, 420, 595},
    };
    for (const Case& c : cases) {
        const PaperSetup paper{c.resolution, QPageSize(c.size)};
        // A4 is 210 mm wide, or 8.2677 inches, which at 600 dpi is 4960.6 and becomes 4961. Letter
        // at 97 dpi is 8.5 x 97 = 824.5, a tie, which goes to the even 824.
        EXPECT_EQ(paper.Metrics(c.orientation),
                  (TDeviceMetrics{c.resolution, c.resolution, c.width, c.height}))
            << QPageSize(c.size).name().toStdString() << " at " << c.resolution;
    }
}

} // namespace
} // namespace zr::test
