#include "MarkedLines.h"

#include "RowMarkers.h"

namespace zr {

int TMarkedLines::Replace(QString& line, QLatin1StringView marker, int row) {
    const Key key{line.constData(), line.size(), marker.data(), row};
    if (const auto it = kept_.constFind(key); it != kept_.cend()) {
        line = it->Replaced;
        return it->Count;
    }
    if (kept_.size() >= Capacity)
        kept_.clear();
    Kept kept{line, line, 0};
    kept.Count = ReplaceRowMarker(kept.Replaced, marker, row);
    line = kept.Replaced;
    const int count = kept.Count;
    kept_.insert(key, std::move(kept));
    return count;
}

} // namespace zr
