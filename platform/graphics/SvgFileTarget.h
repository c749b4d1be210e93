#pragma once

#include "PageFileTarget.h"

namespace zr {

// SVG drawings of the pages, in the recorded device pixels.
class SvgFileTarget : public PageFileTarget {
public:
    using PageFileTarget::PageFileTarget;

protected:
    bool WritePage(const TMetafile& page, QIODevice& device, QString* error) override;
};

} // namespace zr
