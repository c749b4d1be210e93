#pragma once

#include "PdfFont.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zr::pdf {

class PdfFile;
class PdfDeflater;

// The fonts and images of a document under one resource dictionary that every page shares.
// Images are written when first drawn, one XObject per image; fonts at the end, when their
// glyph sets are complete.
class PdfResources {
public:
    PdfResources(PdfFile& file, PdfDeflater& deflater);

    int ObjectNumber() const { return objectNumber_; }
    PdfFont& Font(const FontFace& face);
    // The XObject's resource name. An image and its implicitly shared copies are written
    // once, and so is every picture decoded from the same file bytes (encoded, where the image
    // has them), which a JPEG is written as.
    const QByteArray& Image(const QImage& image, const QByteArray& encoded = {});
    // Writes the fonts and the dictionary.
    void Finish();

private:
    PdfFile& file_;
    PdfDeflater& deflater_;
    int objectNumber_;
    std::vector<std::unique_ptr<PdfFont>> fonts_;
    std::unordered_map<const FontFace*, PdfFont*> fontsByFace_;
    PdfFont* lastFont_ = nullptr;
    std::unordered_map<qint64, size_t> imagesByKey_; // QImage::cacheKey -> index in images_
    // SHA-256 of the encoded bytes -> index in images_: the bytes themselves are not kept.
    QHash<QByteArray, size_t> imagesByDigest_;
    std::vector<std::pair<QByteArray, int>> images_; // name and object, in order of first use
};

} // namespace zr::pdf
