#pragma once

namespace zr {

struct CommandLine;

// zreport check: the template's findings on standard output, one line each with file and
// line, and notes on what was not checked on standard error. With a connection given, the
// queries are prepared on it, never run. Returns 0 when there is no finding, 1 when there is.
int RunCheck(const CommandLine& line);

} // namespace zr
