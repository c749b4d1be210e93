/*
 * Hands out resource names for the fonts and images that drawing asks for, then lists them in one
 * dictionary. Its object number is reserved at construction, so pages can refer to it before
 * Finish writes it. Finish belongs after the last Font and Image call, since the dictionary lists
 * only what was registered by then.
 */
#include "PdfResources.h"

#include "PdfBuffer.h"
#include "PdfFile.h"
#include "PdfImage.h"

#include <QCryptographicHash>

namespace zr::pdf {

PdfResources::PdfResources(PdfFile& file, PdfDeflater& deflater)
    : file_(file), deflater_(deflater), objectNumber_(file.Reserve()) {}

PdfFont& PdfResources::Font(const FontFace& face) {
    if (lastFont_ && &lastFont_->Face() == &face)
        return *lastFont_;
    // A new face gets a null entry here, filled through the reference. Growing fonts_ moves only
    // the unique_ptrs, so the PdfFont pointers kept here and in lastFont_ stay valid.
    PdfFont*& font = fontsByFace_[&face];
    if (!font) {
        const QByteArray name = "F" + QByteArray::number(qsizetype(fonts_.size() + 1));
        fonts_.push_back(std::make_unique<PdfFont>(face, file_.Reserve(), name));
        font = fonts_.back().get();
    }
    lastFont_ = font;
    return *font;
}

const QByteArray& PdfResources::Image(const QImage& image, const QByteArray& encoded) {
    // An index equal to next marks a new picture: with two images stored, it gets index 2 and the
    // name Im3.
    const size_t next = images_.size();
    size_t index = next;
    if (encoded.isEmpty())
        index = imagesByKey_.try_emplace(image.cacheKey(), next).first->second;
    else if (const QByteArray digest =
                 QCryptographicHash::hash(encoded, QCryptographicHash::Sha256);
             imagesByDigest_.contains(digest))
        index = imagesByDigest_.value(digest);
    else
        imagesByDigest_.insert(digest, next);
    if (index == next) {
        const QByteArray name = "Im" + QByteArray::number(qsizetype(images_.size() + 1));
        images_.emplace_back(name, WritePdfImage(file_, deflater_, image, encoded));
    }
    return images_[index].first;
}

void PdfResources::Finish() {
    for (const auto& font : fonts_)
        font->Write(file_, deflater_);
    PdfBuffer dict;
    dict << "<< /ProcSet [/PDF /Text /ImageC] /Font <<";
    for (const auto& font : fonts_)
        dict << " /" << font->ResourceName() << ' ' << font->ObjectNumber() << " 0 R";
    dict << " >> /XObject <<";
    for (const auto& [name, number] : images_)
        dict << " /" << name << ' ' << number << " 0 R";
    dict << " >> >>";
    file_.WriteObject(objectNumber_, dict);
}

} // namespace zr::pdf
