/*
 * Turns a bitmap into an image object, either by passing its original JPEG bytes through or by
 * compressing its pixels. In the second case transparency goes into a separate grey image, written
 * first so that the colour image can name its number.
 */
#include "PdfImage.h"

#include "JpegFrame.h"
#include "PdfBuffer.h"
#include "PdfDeflater.h"
#include "PdfFile.h"

#include <QByteArray>
#include <QImage>
#include <string>

namespace zr::pdf {

namespace {

// The image's rows without the scan line padding QImage keeps.
std::string PackedRows(const QImage& image, int bytesPerPixel) {
    // QImage aligns rows to four bytes: a row of 5 RGB pixels takes 16 bytes there, but only the
    // first 15 are samples.
    const size_t rowBytes = size_t(image.width()) * size_t(bytesPerPixel);
    std::string bytes;
    bytes.reserve(rowBytes * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
    return bytes;
}

int WriteSamples(PdfFile& file, PdfDeflater& deflater, const QImage& image,
                 std::string_view colourSpace, int bytesPerPixel, int softMask) {
    PdfBuffer entries;
    entries << "/Type /XObject /Subtype /Image /Width " << image.width() << " /Height "
            << image.height() << " /ColorSpace " << colourSpace
            << " /BitsPerComponent 8 /Filter /FlateDecode";
    // Object numbers start at 1, so 0 is free to mean no mask.
    if (softMask > 0)
        entries << " /SMask " << softMask << " 0 R";
    const int number = file.Reserve();
    file.WriteStream(number, entries.Bytes(), deflater.Compress(PackedRows(image, bytesPerPixel)));
    return number;
}

} // namespace

int WritePdfImage(PdfFile& file, PdfDeflater& deflater, const QImage& image,
                  const QByteArray& encoded) {
    if (const std::optional<JpegFrame> jpeg = EmbeddableJpeg(encoded, image.size())) {
        PdfBuffer entries;
        entries << "/Type /XObject /Subtype /Image /Width " << jpeg->Width << " /Height "
                << jpeg->Height << " /ColorSpace "
                << (jpeg->Components == 1 ? "/DeviceGray" : "/DeviceRGB")
                << " /BitsPerComponent 8 /Filter /DCTDecode";
        const int number = file.Reserve();
        // The JPEG data is already compressed and goes in without the deflater.
        file.WriteStream(number, entries.Bytes(), {encoded.constData(), size_t(encoded.size())});
        return number;
    }
    int softMask = 0;
    if (image.hasAlphaChannel()) {
        const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
        const std::string samples = PackedRows(alpha, 1);
        // One sample below 255 is enough to need a mask; a fully opaque alpha channel adds no
        // object.
        if (samples.find_first_not_of('\xFF') != std::string::npos)
            softMask = WriteSamples(file, deflater, alpha, "/DeviceGray", 1, 0);
    }
    // The conversion guarantees the three bytes per pixel that PackedRows is told to copy.
    return WriteSamples(file, deflater, image.convertToFormat(QImage::Format_RGB888), "/DeviceRGB",
                        3, softMask);
}

} // namespace zr::pdf
