#include "JpegFrame.h"

namespace zr::pdf {

namespace {

// The width, height and colour components of a baseline, extended or progressive JPEG, from
// its frame header; none for bytes that are no such JPEG.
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

std::optional<JpegFrame> EmbeddableJpeg(const QByteArray& encoded, const QSize& decoded) {
    const std::optional<JpegFrame> jpeg = ReadJpegFrame(encoded);
    if (jpeg && (jpeg->Components == 1 || jpeg->Components == 3) &&
        QSize(jpeg->Width, jpeg->Height) == decoded)
        return jpeg;
    return std::nullopt;
}

} // namespace zr::pdf
