#pragma once

#include "LineCache.h"

#include <QLatin1StringView>
#include <QString>
#include <utility>

namespace zr {

// The lines of a template with a row marker replaced, kept for each line, marker and row
// position (see TLineCache): every record on a row after the first takes the line made
// before instead of searching and building it again.
class TMarkedLines {
public:
    // ReplaceRowMarker(line, marker, row), from what is kept where it can.
    int Replace(QString& line, QLatin1StringView marker, int row);

private:
    TLineCache<std::pair<QString, int>> kept_; // the replaced line, how many were replaced
};

} // namespace zr
