#pragma once

#include "../platform/TStringList.h"

namespace zr {

struct TLoadedTemplate;

// The sections of a grouped level, 1 to 4: its rows ("row1" ...) and its totals block
// ("rowtotal1" ...).
struct TLevelSections {
    const TStringList& Rows;
    const TStringList& Totals;
};

// Raises Exception for a level outside 1 to 4.
TLevelSections SectionsOfLevel(const TLoadedTemplate& loaded, int level);
// Whether a level prints no level below it.
bool IsDeepest(const TLoadedTemplate& loaded, int level);

} // namespace zr
