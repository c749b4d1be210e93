#pragma once

#include <QHash>
#include <QLatin1StringView>
#include <QString>

namespace zr {

// The lines of a template with a row marker replaced, kept for each line and row position:
// every record on a row after the first takes the line made before instead of searching and
// building it again. A line is known by its characters' place in memory, which the kept copy
// holds, so no other text can take that place while the line is kept. At most Capacity
// lines are kept; then they are dropped and kept anew.
class TMarkedLines {
public:
    static constexpr qsizetype Capacity = 4096;

    // ReplaceRowMarker(line, marker, row), from what is kept where it can.
    int Replace(QString& line, QLatin1StringView marker, int row);

private:
    struct Key {
        const QChar* Text;
        qsizetype Size;
        const char* Marker;
        int Row;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed = 0) {
            return qHashMulti(seed, key.Text, key.Size, key.Marker, key.Row);
        }
    };
    struct Kept {
        QString Line; // holds the characters the key points at
        QString Replaced;
        int Count = 0;
    };
    QHash<Key, Kept> kept_;
};

} // namespace zr
