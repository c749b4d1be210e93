#pragma once

#include "../preview/PrevPrinter.h"

#include <QString>

namespace zr {

// Shows the status reports of the preview printers on standard error while it lives: on a
// terminal one line rewritten in place, elsewhere one line per report.
class ProgressLine {
public:
    explicit ProgressLine(bool terminal);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Report(const QString& message);

private:
    bool terminal_;
    qsizetype shownLength_ = 0;
    TStatusProc savedStatus_;
};

} // namespace zr
