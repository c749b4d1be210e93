#pragma once

#include "../recording/TMetafile.h"
#include "TPrinter.h"

#include <QString>

namespace zr {

// One print job as the target receives it.
struct PrintJob {
    QString Title;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    int Copies = 1; // more than 1 only when the target makes copies itself
    bool Collate = true;
    QString Media = {}; // the paper chosen for the job, as CUPS names it; empty: the default
};

// Where the pages of a print job go: a printer queue or a file. TPrinter holds one as its
// current printer; every target takes whole recorded pages.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    virtual QString Name() const = 0;
    virtual TDeviceMetrics Metrics(TPrinterOrientation orientation) const = 0;
    virtual bool CanCopy() const = 0;

    // A job is BeginDoc, AddPage for every page, EndDoc. A new BeginDoc drops an unfinished
    // job. Failures raise Exception naming the printer or file. A page handed over with
    // std::move is not copied.
    virtual void BeginDoc(const PrintJob& job) = 0;
    virtual void AddPage(TMetafile page) = 0;
    virtual void EndDoc() = 0;
    // The number a printer queue gave the last job it accepted; 0 before any, and for files.
    virtual int SubmittedJob() const { return 0; }
};

} // namespace zr
