#pragma once

#include <QString>

namespace zr {

struct CommandLine;

// zreport export --each / --each-file: one run of the template for each row, into the file
// the output pattern names for it (on -j worker processes), or all into one document when
// the pattern has no placeholder. Returns the exit status: 1 when a run failed.
int RunBatchExport(const CommandLine& line);

// zreport print --each / --each-file on the queue print has chosen: each run a print job of
// its own, submitted in row order, or all runs one job with --one-job.
int RunBatchPrint(const CommandLine& line, const QString& queue);

} // namespace zr
