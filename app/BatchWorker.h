#pragma once

namespace zr {

struct CommandLine;

// zreport export --batch-worker: a worker process of a batch (BatchWorkers). Takes one run a
// line on standard input as JSON (number, values, output), exports it and writes the ended run
// on standard output, until the input ends. Returns the exit status.
int RunBatchWorker(const CommandLine& line);

} // namespace zr
