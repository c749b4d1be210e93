#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>

namespace zr {

// A picture decoded from the bytes of a file held in a database (PNG, JPEG, BMP, GIF: what
// Qt's image readers read), with the bytes it came from, which the PDF embeds as they are
// where they are a JPEG. A picture is at most MaxBytes long and MaxPixels large.
class TPicture {
public:
    static constexpr qsizetype MaxBytes = 32 * 1024 * 1024;
    static constexpr qint64 MaxPixels = 40'000'000;

    // Raises EConvertError naming the size over a limit, or Qt's reason when the bytes are no
    // picture it reads; never decodes a picture larger than the limits.
    explicit TPicture(const QByteArray& bytes);

    const std::shared_ptr<const QImage>& Image() const { return image_; }
    const QByteArray& Bytes() const { return bytes_; }

private:
    std::shared_ptr<const QImage> image_;
    QByteArray bytes_;
};

} // namespace zr
