#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace zr {

// The last sixteen values used, by their key: a connection's prepared statements by their
// text or code, so that a page section's statement or a level's child statement is prepared
// once. Take moves a value out while it is used; Keep puts it back as the most recently used
// and hands back the one it pushes out, for the caller to release. Use looks a value up where
// it stays, as the most recently used.
template <typename Key, typename Value> class TRecentlyUsed {
public:
    std::optional<Value> Take(const Key& key) {
        const auto found = Find(key);
        if (found == kept_.end())
            return std::nullopt;
        Value value = std::move(found->second);
        kept_.erase(found);
        return value;
    }

    // The value kept for the key, now the most recently used; null when none is.
    Value* Use(const Key& key) {
        const auto found = Find(key);
        if (found == kept_.end())
            return nullptr;
        std::rotate(found, found + 1, kept_.end());
        return &kept_.back().second;
    }

    std::optional<Value> Keep(Key key, Value value) {
        std::optional<Value> pushedOut;
        if (kept_.size() == Capacity) {
            pushedOut = std::move(kept_.front().second);
            kept_.erase(kept_.begin());
        }
        kept_.emplace_back(std::move(key), std::move(value));
        return pushedOut;
    }

private:
    static constexpr std::size_t Capacity = 16;
    using Kept = std::pair<Key, Value>;

    auto Find(const Key& key) {
        return std::find_if(kept_.begin(), kept_.end(),
                            [&](const Kept& kept) { return kept.first == key; });
    }
    std::vector<Kept> kept_; // the most recently used last
};

} // namespace zr
