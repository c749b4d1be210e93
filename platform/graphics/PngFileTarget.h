#pragma once

#include "PageFileTarget.h"
#include "ShapedPage.h"

#include <QImage>

namespace zr {

// PNG pictures of the pages, white paper, at a resolution of their own (the paper's when 0):
// the layout keeps the paper's resolution, lines and text keep their size on paper.
class PngFileTarget : public PageFileTarget {
public:
    // A page of more pixels is refused rather than drawn: it takes 4 bytes a pixel while it is
    // drawn (A4 at 600 dpi is 35 million pixels, A0 at 600 dpi 558 million).
    static constexpr double MaxPagePixels = 200e6;

    // Raises Exception when a page of the paper is larger than MaxPagePixels.
    PngFileTarget(const QString& path, const PaperSetup& paper, int resolution = 0);

    // The page drawn on white paper in size pixels at resolution pixels per inch; a null
    // picture when there is no memory for it.
    static QImage Picture(const ShapedPage& page, QSize size, int resolution);

protected:
    PageWork PreparePage(const TMetafile& page) override;

private:
    int resolution_;
};

} // namespace zr
