#pragma once

#include "BatchRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <memory>
#include <optional>

namespace zr {

struct CommandLine;
class ProgressLine;

// What a batch tells as its runs end: a line of the --manifest for each, the progress (runs
// done of the total, the rate, the time left) on a terminal or with --progress, and at the
// end the failed runs with their values and errors and the summary line.
class BatchLog {
public:
    // destination: what the summary line names (the pattern, or the printer). Raises
    // Exception naming the manifest when it cannot be written.
    BatchLog(const CommandLine& line, int total, const QString& destination);
    ~BatchLog();
    BatchLog(const BatchLog&) = delete;
    BatchLog& operator=(const BatchLog&) = delete;

    void Ended(const BatchRun& run);
    // Lists the failed runs and shows the summary line; returns the exit status, 1 when a
    // run failed.
    int Finish();
    int Failures() const { return int(failed_.size()); }

    // "120 of 5000 runs, 41.3 a second, 1:58 left"
    static QString ProgressText(int done, int total, double seconds);

private:
    const CommandLine& line_;
    int total_;
    QString destination_;
    int done_ = 0;
    int pages_ = 0;
    QList<BatchRun> failed_;
    std::unique_ptr<QFile> manifest_;
    std::unique_ptr<ProgressLine> progress_;
    QElapsedTimer timer_;
    qint64 shownAt_ = -1; // when the progress was last shown, in ms
};

} // namespace zr
