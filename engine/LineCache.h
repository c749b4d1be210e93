#pragma once

#include <QHash>
#include <QString>
#include <utility>

namespace zr {

// What was worked out from a line of a template, kept per line, so that the records after
// the first take it instead of working it out again. A line is known by the place of its
// characters, which the kept copy holds: no other text can take that place while the line is
// kept. At most Capacity lines are kept; then they are dropped and kept anew.
template <typename Value> class TLineCache {
public:
    static constexpr qsizetype Capacity = 4096;

    // The value kept for the line (and detail, which tells values of one line apart), or
    // make() kept for it. A failing make() keeps nothing.
    template <typename Make> Value Get(const QString& line, Make make, qint64 detail = 0) {
        const Key key{line.constData(), line.size(), detail};
        if (const auto it = kept_.constFind(key); it != kept_.cend())
            return it->second;
        Value value = make();
        if (kept_.size() >= Capacity)
            kept_.clear();
        kept_.insert(key, {line, value});
        return value;
    }

private:
    struct Key {
        const QChar* Text;
        qsizetype Size;
        qint64 Detail;
        friend bool operator==(const Key&, const Key&) = default;
        // The parts mixed by one multiply and shift instead of hashed one by one: every item
        // line of every record is looked up here. The multiply spreads the place's bits over
        // the low bits, which choose the bucket.
        friend size_t qHash(const Key& key, size_t seed = 0) {
            size_t mixed = (quintptr(key.Text) ^ (size_t(key.Size) << 40) ^
                            size_t(key.Detail) * 0x9E3779B97F4A7C15u) *
                           0xFF51AFD7ED558CCDu;
            mixed ^= mixed >> 32;
            return mixed ^ seed;
        }
    };
    QHash<Key, std::pair<QString, Value>> kept_; // the line, which holds the characters
};

} // namespace zr
