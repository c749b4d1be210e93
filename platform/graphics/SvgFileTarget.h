#pragma once

#include "PageFileTarget.h"

namespace zr {

// SVG drawings of the pages, in the recorded device pixels: text as text (SvgPageWriter), or
// with outlines as Qt's SVG generator draws every glyph.
class SvgFileTarget : public PageFileTarget {
public:
    SvgFileTarget(const QString& path, const PaperSetup& paper, bool outlines = false)
        : PageFileTarget(path, paper), outlines_(outlines) {}

protected:
    PageWork PreparePage(const TMetafile& page) override;

private:
    bool outlines_;
};

} // namespace zr
