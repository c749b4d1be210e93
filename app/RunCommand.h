#pragma once

namespace zr {

struct CommandLine;

// Carries out a parsed command line; returns the exit status (0 success, 1 a failed report,
// 2 a command that cannot run). Raises UsageError for a value found wrong only now.
int RunCommand(const CommandLine& line);

} // namespace zr
