#pragma once

#include <vector>

namespace zr {

// Where a statement is read in a report that runs one query per parent record: the record
// numbers of its parents' levels from the top, then its own. Places compare as the report reads
// them: a record's statement before those of its records below, and those before the next
// record's.
using TReadPlace = std::vector<int>;

// The place of a record's statement below a parent's place.
inline TReadPlace PlaceBelow(const TReadPlace& parent, int record) {
    TReadPlace place = parent;
    place.push_back(record);
    return place;
}

} // namespace zr
