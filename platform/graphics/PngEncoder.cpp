#include "PngEncoder.h"

#include "../Exception.h"

#include <QtEndian>
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace zr {

namespace {

// Whether every pixel is a gray: red, green and blue alike.
bool AllGray(const QImage& image) {
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb colour = 0; // the bits in which some pixel's red, green and blue differ
        for (int x = 0; x < width; ++x)
            colour |= (row[x] ^ (row[x] >> 8)) & 0xffff;
        if (colour)
            return false;
    }
    return true;
}

// A row as PNG holds it: filter type 0 (none: an LZ77 compressor finds what repeats from row to
// row by itself), then the samples, gray or red, green and blue. Returns the end.
uchar* PutRow(const QRgb* pixels, int width, bool gray, uchar* out) {
    *out++ = 0;
    if (gray) {
        for (int x = 0; x < width; ++x)
            out[x] = uchar(pixels[x]);
        return out + width;
    }
    for (int x = 0; x < width; ++x) {
        out[3 * x] = uchar(pixels[x] >> 16);
        out[3 * x + 1] = uchar(pixels[x] >> 8);
        out[3 * x + 2] = uchar(pixels[x]);
    }
    return out + 3 * qsizetype(width);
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

// The rows compressed as one zlib stream onto png, a band of rows at a time (the rows are
// never all held twice), with ISA-L's fastest level: on the long runs of white paper it
// is several times faster than the other deflate libraries, for files about as small.
void AppendRows(QByteArray& png, const QImage& image, bool gray) {
    const int width = image.width(), height = image.height();
    const qsizetype rowBytes = 1 + qsizetype(width) * (gray ? 1 : 3);
    const int bandRows = int(std::clamp<qsizetype>((256 << 10) / rowBytes, 1, height));
    std::vector<uchar> band(size_t(rowBytes * bandRows));
    std::vector<uchar> levelBuffer(ISAL_DEF_LVL1_DEFAULT);
    const auto stream = std::make_unique<isal_zstream>(); // some 100 KB of state
    isal_deflate_init(stream.get());
    stream->level = 1;
    stream->level_buf = levelBuffer.data();
    stream->level_buf_size = quint32(levelBuffer.size());
    stream->gzip_flag = IGZIP_ZLIB;
    for (int top = 0; top < height; top += bandRows) {
        const int bottom = std::min(height, top + bandRows);
        uchar* end = band.data();
        for (int y = top; y < bottom; ++y)
            end = PutRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), width, gray, end);
        stream->next_in = band.data();
        stream->avail_in = quint32(end - band.data());
        stream->end_of_stream = bottom == height;
        do {
            const qsizetype used = png.size();
            png.resize(used + std::max<qsizetype>(stream->avail_in / 4, 64 << 10));
            stream->next_out = reinterpret_cast<uchar*>(png.data()) + used;
            stream->avail_out = quint32(png.size() - used);
            if (const int status = isal_deflate(stream.get()); status != COMP_OK)
                throw Exception(QStringLiteral("compression failed (ISA-L status %1)").arg(status));
            png.resize(png.size() - stream->avail_out);
        } while (stream->avail_in > 0 ||
                 (stream->end_of_stream && stream->internal_state.state != ZSTATE_END));
    }
}

} // namespace

QByteArray EncodePng(const QImage& image) {
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const bool gray = AllGray(rgb);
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
    AppendRows(png, rgb, gray);
    EndChunk(png, chunk);
    EndChunk(png, BeginChunk(png, "IEND"));
    return png;
}

} // namespace zr
