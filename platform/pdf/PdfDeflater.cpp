/*
 * Compresses byte strings to zlib format through one libdeflate compressor that lives as long as
 * the object, returning views into a shared output buffer.
 */
#include "PdfDeflater.h"

#include "../Exception.h"

#include <QCoreApplication>
#include <libdeflate.h>

namespace zr::pdf {

PdfDeflater::PdfDeflater(int level) : compressor_(libdeflate_alloc_compressor(level)) {
    if (!compressor_)
        throw Exception(
            QCoreApplication::translate("PdfWriter", "Cannot set up compression (level %1)")
                .arg(level));
}

PdfDeflater::~PdfDeflater() {
    libdeflate_free_compressor(compressor_);
}

std::string_view PdfDeflater::Compress(std::string_view input) {
    const size_t bound = libdeflate_zlib_compress_bound(compressor_, input.size());
    // The buffer only grows, so later inputs reuse it. The bound covers the worst case for this
    // input size, which leaves a result of 0 to mean failure.
    if (output_.size() < bound)
        output_.resize(bound);
    const size_t size =
        libdeflate_zlib_compress(compressor_, input.data(), input.size(), output_.data(), bound);
    if (size == 0)
        throw Exception(QCoreApplication::translate("PdfWriter", "Compression failed (%1 bytes)")
                            .arg(input.size()));
    return {output_.data(), size};
}

} // namespace zr::pdf
