#pragma once

#include <QStringView>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace zr {

// The glyphs a page's texts were laid out with, kept so that a writer need not shape them again.
// An entry holds the face the glyphs come from (an identity the shaper gives; faces live as
// long as the process), the text's length and, for each UTF-16 unit of the text, the unit
// itself, its glyph id and its kerned advance in font units. A writer takes an entry only for the
// same face and the same text, so an operation whose text or font changed after it was laid out is
// shaped again.
class LaidOutGlyphs {
public:
    struct Glyphs {
        const uint16_t* Ids;
        const int16_t* Advances; // font units
    };
    struct Room {
        uint16_t* Ids = nullptr; // nullptr when the page has no room left
        int16_t* Advances = nullptr;
    };

    // Room at the end for the glyphs of the text, valid until the next call; the entry is not
    // kept until Keep. An entry opened before and not kept is dropped.
    Room Open(QStringView text) {
        Drop();
        const size_t n = size_t(text.size());
        const size_t at = units_.size();
        if (at + HeadUnits + 3 * n >= std::numeric_limits<uint32_t>::max())
            return {};
        units_.resize(at + HeadUnits + 3 * n);
        open_ = at;
        const auto length = uint32_t(n);
        std::memcpy(units_.data() + at + FaceUnits, &length, sizeof length);
        uint16_t* const units = units_.data() + at + HeadUnits;
        std::memcpy(units, text.utf16(), 2 * n);
        return {units + n, reinterpret_cast<int16_t*>(units + 2 * n)};
    }

    // Keeps the open entry as the glyphs of the text from face, where it was opened for that
    // text; the entry's place, or 0 for none.
    uint32_t Keep(const void* face, QStringView text) {
        const size_t n = size_t(text.size());
        if (open_ == Closed || units_.size() - open_ != HeadUnits + 3 * n ||
            std::memcmp(units_.data() + open_ + HeadUnits, text.utf16(), 2 * n) != 0)
            return 0;
        std::memcpy(units_.data() + open_, &face, sizeof face);
        const auto place = uint32_t(open_ + 1);
        open_ = Closed;
        return place;
    }

    // Drops the open entry.
    void Drop() {
        if (open_ == Closed)
            return;
        units_.resize(open_);
        open_ = Closed;
    }

    // The glyphs of the entry at place for this face and text; nothing when there is no such
    // entry there.
    std::optional<Glyphs> Find(uint32_t place, const void* face, QStringView text) const {
        const size_t n = size_t(text.size());
        if (place == 0 || place - 1 + HeadUnits + 3 * n > units_.size())
            return std::nullopt;
        const uint16_t* entry = units_.data() + (place - 1);
        const void* laidOutWith = nullptr;
        std::memcpy(&laidOutWith, entry, sizeof laidOutWith);
        uint32_t length = 0;
        std::memcpy(&length, entry + FaceUnits, sizeof length);
        if (laidOutWith != face || length != n ||
            std::memcmp(entry + HeadUnits, text.utf16(), 2 * n) != 0)
            return std::nullopt;
        const uint16_t* ids = entry + HeadUnits + n;
        return Glyphs{ids, reinterpret_cast<const int16_t*>(ids + n)};
    }

    // Room for as many entries as another page holds.
    void ReserveLike(const LaidOutGlyphs& other) { units_.reserve(other.units_.size()); }

    // A completed page keeps no open entry and no spare room.
    void Complete() {
        Drop();
        units_.shrink_to_fit();
    }

private:
    static constexpr size_t FaceUnits = sizeof(const void*) / sizeof(uint16_t);
    static constexpr size_t HeadUnits = FaceUnits + sizeof(uint32_t) / sizeof(uint16_t);
    static constexpr size_t Closed = std::numeric_limits<size_t>::max();

    std::vector<uint16_t> units_;
    size_t open_ = Closed; // where the entry not yet kept begins
};

} // namespace zr
