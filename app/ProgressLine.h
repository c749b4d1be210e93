#pragma once

#include "../print/zrprn.h"

#include <QCoreApplication>
#include <QString>

namespace zr {

// Shows the progress of a request on standard error: on a terminal one line rewritten in
// place, elsewhere one line per report. The request takes its reports through Hook(), which
// must not outlive the line.
class ProgressLine {
    Q_DECLARE_TR_FUNCTIONS(ProgressLine)

public:
    explicit ProgressLine(bool terminal);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Report(const QString& message);
    ProgressHook Hook();
    // "Paginating page 3", "Printing page 12 of 323", ...
    static QString Text(const RequestProgress& progress);

private:
    bool terminal_;
    qsizetype shownLength_ = 0;
};

} // namespace zr
