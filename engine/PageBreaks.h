#pragma once

#include <cstddef>

namespace zr {

class TADOQuery;
class TZRPrinterData;

// The page breaks a template asks for (PageRules.h), taken before a row prints: at most one
// break before a record, and none while nothing has printed below the page sections, so that
// no rule begins an empty page or begins pages without end.

// The drawing operations recorded on the current page so far.
std::size_t OpsOnPage(const TZRPrinterData& job);

// A new page with the page sections that the report prints on it (plain: all five; grouped:
// "mall" and "newpage"); the row that follows may be continued under a heading (rowcont).
void BeginNextPage(TZRPrinterData& job, void (TZRPrinterData::*printPageSections)());
// Before the last record of "RowData" when "totaldata" follows: TOTALKEEP.
void BeforeLastPlainRow(TZRPrinterData& job);
// Before a record of a grouped level, with its query on the record: NEWPAGE, PAGERESET1,
// KEEP and TOTALKEEP of the levels whose totals follow it, then the continued headings.
void BeforeGroupRow(TZRPrinterData& job, int level, TADOQuery& query, bool last);
// Before the totals block of a grouped level: the continued headings of the levels above.
void BeforeGroupTotals(TZRPrinterData& job, int level);

} // namespace zr
