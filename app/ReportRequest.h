#pragma once

namespace zr {

struct CommandLine;

// Runs the command line's template through the print entry, with direct printing on the
// current printer or, with showPreview, in the preview window: locale, connection,
// parameters, copies and the progress line applied. Returns the exit status: 0, or 1 after
// "Fel i utskrift: " and the reason on standard error.
int RunReportRequest(const CommandLine& line, bool showPreview = false);

} // namespace zr
