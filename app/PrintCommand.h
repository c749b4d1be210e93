#pragma once

namespace zr {

struct CommandLine;

// zreport print: the report printed at once on the named or the default printer. Raises
// UsageError for a printer that is not installed. Returns the exit status.
int RunPrint(const CommandLine& line);

// zreport printers: the installed printers on standard output, the default marked "*".
int ListPrinters();

} // namespace zr
