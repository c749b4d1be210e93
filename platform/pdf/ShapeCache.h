#pragma once

#include "TextShaper.h"

#include <QHash>
#include <cstring>
#include <unordered_map>

namespace zr {

// Shaped texts by face, pixel size and text, in two generations: when the newer one is full
// the older one is dropped, so memory stays bounded however many distinct texts a document
// has, while every entry survives at least Capacity further insertions. Entries are map
// nodes and never move, so references handed out stay valid that long.
class ShapeCache {
public:
    static constexpr size_t Capacity = 4096;

    struct Key {
        const FontFace* Face = nullptr;
        double PixelSize = 0;
        QString Text;
        friend bool operator==(const Key&, const Key&) = default;
    };

    // The cached entry, or nullptr.
    const ShapedText* Find(const Key& key) {
        if (auto it = newer_.find(key); it != newer_.end())
            return &it->second;
        auto node = older_.extract(key);
        if (node.empty())
            return nullptr;
        return &MakeRoom().insert(std::move(node)).position->second;
    }

    const ShapedText& Insert(Key key, ShapedText shaped) {
        return MakeRoom().emplace(std::move(key), std::move(shaped)).first->second;
    }

private:
    struct KeyHash {
        size_t operator()(const Key& k) const {
            uint64_t sizeBits = 0;
            std::memcpy(&sizeBits, &k.PixelSize, sizeof sizeBits);
            return qHashMulti(0, k.Face, sizeBits, k.Text);
        }
    };
    using Map = std::unordered_map<Key, ShapedText, KeyHash>;

    Map& MakeRoom() {
        if (newer_.size() >= Capacity) {
            older_ = std::move(newer_);
            newer_ = Map();
        }
        return newer_;
    }

    Map newer_, older_;
};

} // namespace zr
