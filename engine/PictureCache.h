#pragma once

#include "../platform/graphics/TPicture.h"

#include <QByteArray>
#include <QHash>
#include <memory>

namespace zr {

// The pictures of a run by their bytes, so that a picture that many records show is decoded
// once and every output holds it once. It keeps at most Capacity pixels; then it is emptied
// and kept anew.
class TPictureCache {
public:
    static constexpr qint64 Capacity = 64'000'000;

    // The picture of the bytes; raises as TPicture does, keeping nothing.
    std::shared_ptr<const TPicture> Get(const QByteArray& bytes) {
        if (const auto found = pictures_.constFind(bytes); found != pictures_.cend())
            return *found;
        auto picture = std::make_shared<const TPicture>(bytes);
        const qint64 pixels = qint64(picture->Image()->width()) * picture->Image()->height();
        if (pixels_ + pixels > Capacity) {
            pictures_.clear();
            pixels_ = 0;
        }
        pictures_.insert(bytes, picture);
        pixels_ += pixels;
        return picture;
    }

private:
    QHash<QByteArray, std::shared_ptr<const TPicture>> pictures_;
    qint64 pixels_ = 0;
};

} // namespace zr
