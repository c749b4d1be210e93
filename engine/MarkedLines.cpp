#include "MarkedLines.h"

#include "RowMarkers.h"

namespace zr {

int TMarkedLines::Replace(QString& line, QLatin1StringView marker, int row) {
    // The two markers told apart by the lowest bit.
    const qint64 detail = qint64(row) * 2 + (marker == CurrentRowMarker ? 1 : 0);
    auto [replaced, count] = kept_.Get(
        line,
        [&] {
            QString made = line;
            const int replacements = ReplaceRowMarker(made, marker, row);
            return std::pair{made, replacements};
        },
        detail);
    line = std::move(replaced);
    return count;
}

} // namespace zr
