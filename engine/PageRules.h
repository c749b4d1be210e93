#pragma once

#include <array>

namespace zr {

class TStringList;

// The General keys by which a template controls its pages: a group per page (NEWPAGE1-3),
// a heading kept with its first rows (KEEP1-3, millimetres), the last row kept with the
// totals after it (TOTALKEEP for the plain totals, TOTALKEEP1-3 for a level's), and page
// numbers counted within each level-1 record (PAGERESET1). All off by default.
struct TPageRules {
    std::array<bool, 4> NewPage{};         // by level, 1 to 3; slot 0 unused
    std::array<int, 4> Keep{};             // by level, 1 to 3
    int TotalKeep = 0;                     // before "totaldata"
    std::array<int, 4> TotalKeepOfLevel{}; // before "rowtotal1" to "rowtotal3"
    bool PageReset1 = false;

    // Whether any rule is on, so that a template without them takes none of their steps.
    bool Any() const;
    // Whether a record of the level begins a page of its own.
    bool BeginsPage(int level) const { return NewPage[level] || (level == 1 && PageReset1); }
};

// The rules set in section General (a key that is not a whole number reads as 0): TOTALKEEP
// for a plain report, those of the levels for a grouped one.
TPageRules ReadPageRules(const TStringList& general, bool grouped);

} // namespace zr
