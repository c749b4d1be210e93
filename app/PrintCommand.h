#pragma once

namespace zr {

struct CommandLine;

// zreport print: the report printed at once on the named or the default printer. Raises
// UsageError for a printer that is not installed, Exception for a scheduler that cannot be
// reached or does not answer. A queue that rejects jobs ends it with 1 before the report
// runs; a paused one gives a warning. With --wait the job is followed (PrintJobWait).
// Returns the exit status.
int RunPrint(const CommandLine& line);

// zreport preview: the report in the preview window, laid out for the --printer queue when
// one is named (as print takes it), else for the current printer. Returns the exit status.
int RunPreview(const CommandLine& line);

// zreport printers: the installed printers on standard output, the default marked "*".
// Raises Exception for a scheduler that cannot be reached or does not answer.
int ListPrinters(const CommandLine& line);

} // namespace zr
