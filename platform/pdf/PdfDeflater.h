#pragma once

#include <string>
#include <string_view>

struct libdeflate_compressor;

namespace zr::pdf {

// zlib-format compression for FlateDecode streams with one compressor reused for every
// stream: setting one up costs more than compressing a page.
class PdfDeflater {
public:
    explicit PdfDeflater(int level = 1);
    ~PdfDeflater();
    PdfDeflater(const PdfDeflater&) = delete;
    PdfDeflater& operator=(const PdfDeflater&) = delete;

    // The compressed bytes; valid until the next call.
    std::string_view Compress(std::string_view input);

private:
    libdeflate_compressor* compressor_;
    std::string output_;
};

} // namespace zr::pdf
