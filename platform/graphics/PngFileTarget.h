#pragma once

#include "PageFileTarget.h"

namespace zr {

// PNG pictures of the pages at the target's resolution, white paper.
class PngFileTarget : public PageFileTarget {
public:
    using PageFileTarget::PageFileTarget;

protected:
    bool WritePage(const TMetafile& page, QIODevice& device, QString* error) override;
};

} // namespace zr
