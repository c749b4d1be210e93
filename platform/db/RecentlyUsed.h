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
// and hands back the one it pushes out, for the caller to release.
template <typename Key, typename Value> class TRecentlyUsed {
public:
    std::optional<Value> Take(const Key& key) {
        const auto found = std::find_if(kept_.begin(), kept_.end(),
                                        [&](const Kept& kept) { return kept.first == key; });
        if (found == kept_.end())
            return std::nullopt;
        Value value = std::move(found->second);
        kept_.erase(found);
        return value;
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
    std::vector<Kept> kept_; // the most recently used last
};

} // namespace zr
