#pragma once

#include "BatchRun.h"

#include <QList>
#include <functional>
#include <memory>

namespace zr {

struct CommandLine;

// Runs the runs of a batch on worker processes: each is this program started again with the
// command line's arguments and --batch-worker, and runs many reports in turn, keeping its
// connection, its statements and its caches between them. A worker takes its runs on
// standard input, holding the one it runs and the next, and hands each back ended on standard
// output (JSON lines), so that a free worker always takes the next run. A worker that dies
// fails the run it ran, and another takes its place and its runs.
class BatchWorkers {
public:
    using Ended = std::function<void(const BatchRun& run)>;

    // Starts count workers, which get ready (start-up, connection) while this process reads
    // the rows of the batch.
    BatchWorkers(const CommandLine& line, int count);
    // Workers that got no runs end here.
    ~BatchWorkers();

    // Runs every run; ended is called for each as it ends, in the order the runs end.
    void Run(const QList<BatchRun>& runs, const Ended& ended);

private:
    class Pool;
    std::unique_ptr<Pool> pool_;
};

} // namespace zr
