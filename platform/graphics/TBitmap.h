#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace zr {

// A picture loaded from a file: Windows .bmp and whatever else Qt reads.
class TBitmap {
public:
    // Raises EFOpenError naming the file when it is missing, not a regular file, or no picture.
    void LoadFromFile(const QString& fileName);
    int Width() const { return image_ ? image_->width() : 0; }
    int Height() const { return image_ ? image_->height() : 0; }
    const std::shared_ptr<const QImage>& Image() const { return image_; }

private:
    std::shared_ptr<const QImage> image_;
};

} // namespace zr
