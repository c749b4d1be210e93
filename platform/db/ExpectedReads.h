#pragma once

#include "PgBoundQuery.h"
#include "ReadPlace.h"

#include <QHash>
#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>

namespace zr {

// Queries expected to be read, by their places, the first to be read first, and found by the
// query (an entry's Query) through a hash of it. One expected at a place replaces the one
// expected there before.
template <typename Entry> class TExpectedReads {
public:
    using Map = std::map<TReadPlace, Entry>;
    using Iterator = typename Map::const_iterator;

    bool Empty() const { return entries_.empty(); }
    Iterator First() const { return entries_.begin(); }
    Iterator End() const { return entries_.end(); }

    void Expect(TReadPlace place, Entry entry) {
        const auto [at, added] = entries_.try_emplace(std::move(place), std::move(entry));
        if (!added) {
            Unindex(at);
            at->second = std::move(entry);
        }
        places_.emplace(KeyOf(at->second.Query), at->first);
    }

    // The first place expecting the query; End() where none does.
    Iterator Find(const PgBoundQuery& query) const {
        Iterator found = entries_.end();
        const auto [first, last] = places_.equal_range(KeyOf(query));
        for (auto indexed = first; indexed != last; ++indexed) {
            const Iterator at = entries_.find(indexed->second);
            if (at != entries_.end() && at->second.Query == query &&
                (found == entries_.end() || at->first < found->first))
                found = at;
        }
        return found;
    }

    // The entry at a place, no longer expected.
    std::pair<TReadPlace, Entry> Take(Iterator at) {
        Unindex(at);
        auto node = entries_.extract(at);
        return {std::move(node.key()), std::move(node.mapped())};
    }

    template <typename Predicate> void EraseIf(Predicate predicate) {
        for (auto at = entries_.begin(); at != entries_.end();)
            if (predicate(at->second)) {
                Unindex(at);
                at = entries_.erase(at);
            } else {
                ++at;
            }
    }

    void Clear() {
        entries_.clear();
        places_.clear();
    }

private:
    static std::size_t KeyOf(const PgBoundQuery& query) {
        std::size_t key = qHash(query.Code);
        for (const QByteArray& value : query.Values)
            key = key * 31 + qHash(value);
        return key;
    }
    void Unindex(Iterator at) {
        const auto [first, last] = places_.equal_range(KeyOf(at->second.Query));
        for (auto indexed = first; indexed != last; ++indexed)
            if (indexed->second == at->first) {
                places_.erase(indexed);
                return;
            }
    }

    Map entries_;
    std::unordered_multimap<std::size_t, TReadPlace> places_;
};

} // namespace zr
