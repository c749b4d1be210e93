#pragma once

#include "BatchRun.h"

#include <QList>
#include <functional>

namespace zr {

struct CommandLine;

// Runs the runs of a batch on worker processes: each is this program started again with the
// command line's arguments and --batch-worker, and runs many reports in turn, keeping its
// connection, its statements and its caches between them. A worker takes one run at a time
// on standard input and hands it back ended on standard output (JSON lines), so that a free
// worker always takes the next run. A worker that dies fails its run and another takes its
// place.
class BatchWorkers {
public:
    using Ended = std::function<void(const BatchRun& run)>;

    // Runs every run on count workers; ended is called for each as it ends, in the order the
    // runs end.
    static void Run(const CommandLine& line, const QList<BatchRun>& runs, int count,
                    const Ended& ended);
};

} // namespace zr
