#include "PngEncoder.h"

#include "../Exception.h"

#include <QCoreApplication>
#include <QtEndian>
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace zr {

namespace {

// Rows as PNG holds them: filter type 0 (none: an LZ77 compressor finds what repeats from row
// to row by itself), then the samples, gray or red, green and blue. A gray row takes the blue
// of each pixel and tells whether every pixel of the row is a gray.
bool PutGrayRow(const QRgb* pixels, int width, uchar* out) {
    *out++ = 0;
    QRgb colour = 0; // the bits in which some pixel's red, green and blue differ
    for (int x = 0; x < width; ++x) {
        out[x] = uchar(pixels[x]);
        colour |= (pixels[x] ^ (pixels[x] >> 8)) & 0xffff;
    }
    return colour == 0;
}

void PutRgbRow(const QRgb* pixels, int width, uchar* out) {
    *out++ = 0;
    for (int x = 0; x < width; ++x) {
        out[3 * x] = uchar(pixels[x] >> 16);
        out[3 * x + 1] = uchar(pixels[x] >> 8);
        out[3 * x + 2] = uchar(pixels[x]);
    }
}

void AppendUint32(QByteArray& bytes, quint32 value) {
    const quint32 big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
}

// Ends the chunk whose length field starts at start: its length and the CRC of type and data.
void EndChunk(QByteArray& png, qsizetype start) {
    const qsizetype length = png.size() - start - 8;
    qToBigEndian(quint32(length), png.data() + start);
    AppendUint32(png,
                 crc32_gzip_refl(0, reinterpret_cast<const uchar*>(png.constData()) + start + 4,
                                 quint64(length + 4)));
}

qsizetype BeginChunk(QByteArray& png, const char (&type)[5]) {
    const qsizetype start = png.size();
    AppendUint32(png, 0);
    png.append(type, 4);
    return start;
}

// Compresses bytes given a piece at a time into one zlib stream, with ISA-L's level 0: on the
// long runs of white paper it is several times faster than the other deflate libraries. Its
// levels 1 and 2 write files a fifth smaller, but not the same bytes each time: now and then
// the same rows came out as another valid stream, depending on where in memory the stream's
// state lay. The state starts zeroed.
class ZlibStream {
public:
    ZlibStream() : stream_(new isal_zstream()) {
        isal_deflate_init(stream_.get());
        stream_->level = 0;
        stream_->gzip_flag = IGZIP_ZLIB;
    }

    void Add(const std::vector<uchar>& bytes, qsizetype size, bool last) {
        stream_->next_in = const_cast<uchar*>(bytes.data());
        stream_->avail_in = quint32(size);
        stream_->end_of_stream = last;
        do {
            const qsizetype used = compressed_.size();
            compressed_.resize(used + std::max<qsizetype>(stream_->avail_in / 4, 64 << 10));
            stream_->next_out = reinterpret_cast<uchar*>(compressed_.data()) + used;
            stream_->avail_out = quint32(compressed_.size() - used);
            if (const int status = isal_deflate(stream_.get()); status != COMP_OK)
                throw Exception(
                    QCoreApplication::translate("TPrinter", "compression failed (ISA-L status %1)")
                        .arg(status));
            compressed_.resize(compressed_.size() - stream_->avail_out);
        } while (stream_->avail_in > 0 || (last && stream_->internal_state.state != ZSTATE_END));
    }

    const QByteArray& Compressed() const { return compressed_; }

private:
    std::unique_ptr<isal_zstream> stream_; // some 100 KB of state
    QByteArray compressed_;
};

// The picture's rows compressed, a band at a time so that they are never all held twice;
// gray rows, or nothing when some pixel is not a gray.
std::optional<QByteArray> CompressedRows(const QImage& image, bool gray) {
    const int width = image.width(), height = image.height();
    const qsizetype rowBytes = 1 + qsizetype(width) * (gray ? 1 : 3);
    const int bandRows = int(std::clamp<qsizetype>((256 << 10) / rowBytes, 1, height));
    std::vector<uchar> band(size_t(rowBytes * bandRows));
    ZlibStream stream;
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        for (int row = 0; row < rows; ++row) {
            const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(top + row));
            uchar* out = band.data() + row * rowBytes;
            if (!gray)
                PutRgbRow(pixels, width, out);
            else if (!PutGrayRow(pixels, width, out))
                return std::nullopt;
        }
        stream.Add(band, rows * rowBytes, top + rows == height);
    }
    return stream.Compressed();
}

} // namespace

QByteArray EncodePng(const QImage& image) {
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        throw Exception(QCoreApplication::translate("TPrinter", "a picture without pixels"));
    // Most pages hold only grays; on any other the gray rows stop at its first coloured
    // pixel, and the page is compressed again in RGB.
    std::optional<QByteArray> rows = CompressedRows(rgb, true);
    const bool gray = rows.has_value();
    if (!gray)
        rows = CompressedRows(rgb, false);
    QByteArray png("\x89PNG\r\n\x1a\n");
    qsizetype chunk = BeginChunk(png, "IHDR");
    AppendUint32(png, quint32(rgb.width()));
    AppendUint32(png, quint32(rgb.height()));
    // 8 bits a sample, gray (0) or RGB (2), deflate, the standard filters, rows in order.
    const char format[] = {8, gray ? '\0' : '\2', 0, 0, 0};
    png.append(format, sizeof format);
    EndChunk(png, chunk);
    if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0) {
        chunk = BeginChunk(png, "pHYs");
        AppendUint32(png, quint32(rgb.dotsPerMeterX()));
        AppendUint32(png, quint32(rgb.dotsPerMeterY()));
        png.append('\1'); // per metre
        EndChunk(png, chunk);
    }
    chunk = BeginChunk(png, "IDAT");
    png.append(*rows);
    EndChunk(png, chunk);
    EndChunk(png, BeginChunk(png, "IEND"));
    return png;
}

} // namespace zr
