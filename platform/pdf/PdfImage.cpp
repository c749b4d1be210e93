#include "PdfImage.h"

#include "PdfBuffer.h"
#include "PdfDeflater.h"
#include "PdfFile.h"

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>

namespace zr::pdf {

namespace {

// The image's rows without the scan line padding QImage keeps.
std::string PackedRows(const QImage& image, int bytesPerPixel) {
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
    if (softMask > 0)
        entries << " /SMask " << softMask << " 0 R";
    const int number = file.Reserve();
    file.WriteStream(number, entries.Bytes(), deflater.Compress(PackedRows(image, bytesPerPixel)));
    return number;
}

// The width, height and colour components of a baseline, extended or progressive JPEG, from
// its frame header; none for bytes that are no such JPEG.
struct JpegFrame {
    int Width = 0, Height = 0, Components = 0;
};

std::optional<JpegFrame> ReadJpegFrame(const QByteArray& bytes) {
    const auto byte = [&](qsizetype at) { return at < bytes.size() ? uchar(bytes[at]) : 0; };
    const auto word = [&](qsizetype at) { return byte(at) << 8 | byte(at + 1); };
    if (byte(0) != 0xFF || byte(1) != 0xD8)
        return std::nullopt;
    for (qsizetype at = 2; at + 4 <= bytes.size();) {
        if (byte(at) != 0xFF)
            return std::nullopt;
        const uchar marker = byte(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 10 > bytes.size() || byte(at + 4) != 8)
                return std::nullopt;
            return JpegFrame{word(at + 7), word(at + 5), byte(at + 9)};
        }
        if (marker == 0xD9 || marker == 0xDA) // end of image, start of scan: no frame before
            return std::nullopt;
        at += 2 + word(at + 2);
    }
    return std::nullopt;
}

} // namespace

int WritePdfImage(PdfFile& file, PdfDeflater& deflater, const QImage& image,
                  const QByteArray& encoded) {
    if (const std::optional<JpegFrame> jpeg = ReadJpegFrame(encoded);
        jpeg && (jpeg->Components == 1 || jpeg->Components == 3) &&
        QSize(jpeg->Width, jpeg->Height) == image.size()) {
        PdfBuffer entries;
        entries << "/Type /XObject /Subtype /Image /Width " << jpeg->Width << " /Height "
                << jpeg->Height << " /ColorSpace "
                << (jpeg->Components == 1 ? "/DeviceGray" : "/DeviceRGB")
                << " /BitsPerComponent 8 /Filter /DCTDecode";
        const int number = file.Reserve();
        file.WriteStream(number, entries.Bytes(), {encoded.constData(), size_t(encoded.size())});
        return number;
    }
    int softMask = 0;
    if (image.hasAlphaChannel()) {
        const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
        const std::string samples = PackedRows(alpha, 1);
        if (samples.find_first_not_of('\xFF') != std::string::npos)
            softMask = WriteSamples(file, deflater, alpha, "/DeviceGray", 1, 0);
    }
    return WriteSamples(file, deflater, image.convertToFormat(QImage::Format_RGB888), "/DeviceRGB",
                        3, softMask);
}

} // namespace zr::pdf
