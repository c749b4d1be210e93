#pragma once

namespace zr {

struct CommandLine;

// zreport without a command: the main window, until it is closed; messages in message boxes.
// Returns the exit status.
int RunMainWindow(const CommandLine& line);

} // namespace zr
