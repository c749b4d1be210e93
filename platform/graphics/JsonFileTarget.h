#pragma once

#include "FileTarget.h"

#include <vector>

namespace zr {

// The recording itself as a JSON document (DocumentJson).
class JsonFileTarget : public FileTarget {
public:
    using FileTarget::FileTarget;

    void BeginDoc(const PrintJob& job) override;
    void AddPage(const TMetafile& page) override;
    void EndDoc() override;

private:
    PrintJob job_;
    std::vector<TMetafile> pages_;
};

} // namespace zr
