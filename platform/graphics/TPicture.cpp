#include "TPicture.h"

#include "../Exception.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace zr {

namespace {

EConvertError TooManyPixels(const QSize& size) {
    return EConvertError(QCoreApplication::translate(
                             "TBitmap", "the picture of %1 × %2 pixels is larger than the %3 "
                                        "pixels a picture may have")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(TPicture::MaxPixels));
}

bool HasTooManyPixels(const QSize& size) {
    return size.isValid() && qint64(size.width()) * size.height() > TPicture::MaxPixels;
}

// Qt's own limit on a decoded image (128 MiB unless told) in MiB: room for a picture of
// MaxPixels in the widest format its readers decode into (16-bit PNG, 8 bytes a pixel).
constexpr int AllocationLimit = int((TPicture::MaxPixels * 8 + (1 << 20) - 1) >> 20);

} // namespace

TPicture::TPicture(const QByteArray& bytes) : bytes_(bytes) {
    if (bytes.size() > MaxBytes)
        throw EConvertError(QCoreApplication::translate(
                                "TBitmap", "the picture of %1 bytes is larger than the %2 bytes "
                                           "a picture may have")
                                .arg(bytes.size())
                                .arg(MaxBytes));
    QBuffer buffer(&bytes_);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(AllocationLimit);
    const QSize size = reader.size(); // from the header, before anything is decoded
    if (HasTooManyPixels(size))
        throw TooManyPixels(size);
    QImage image;
    if (!reader.read(&image))
        throw EConvertError(QCoreApplication::translate("TBitmap", "the value is no picture: %1")
                                .arg(reader.errorString()));
    if (HasTooManyPixels(image.size()))
        throw TooManyPixels(image.size());
    image_ = std::make_shared<const QImage>(std::move(image));
}

} // namespace zr
