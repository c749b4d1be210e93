#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace zr {

class TADOQuery;

// Where a run stands on its page and in its groups, for the rules of PageRules.h: whether
// anything has printed below the page sections yet, and, in a grouped report, the record
// printing on each level and whether it is its query's last.
struct TPageFlow {
    bool RowsOnPage = false;
    // After a wrapped text of the row being printed began a page, until the row ends: the
    // operations the new page held then, its page sections.
    std::optional<std::size_t> WrapPageStart;
    std::array<TADOQuery*, 4> Records{}; // by level, 1 to 3
    std::array<bool, 4> Last{};
    // Counts the records begun on each level, so that two rows can tell whether they stand
    // under the same record.
    std::array<int, 4> Serial{};
    // The serials of the last row before a page break, until the first row after it.
    std::optional<std::array<int, 4>> ContinuedFrom;
};

} // namespace zr
