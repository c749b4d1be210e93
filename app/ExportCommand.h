#pragma once

namespace zr {

struct CommandLine;

// zreport export: the report printed on a file target (PDF, PNG, SVG or JSON by the output's
// extension) installed as the current printer. Returns the exit status.
int RunExport(const CommandLine& line);

} // namespace zr
