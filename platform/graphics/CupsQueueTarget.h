#pragma once

#include "PaperSetup.h"
#include "PrintTarget.h"

#include <QTemporaryFile>
#include <memory>

namespace zr {

namespace pdf {
class PdfWriter;
}

// A CUPS queue: a job is written as one PDF document and handed to the queue through libcups,
// so that paper and PDF file are the same document. Pages are recorded at 600 pixels per inch
// on the queue's default paper. A job without pages sends nothing: an empty document would
// only fail in the queue's filters. Every call to the scheduler has the bounded wait of
// CupsScheduler.
class CupsQueueTarget : public PrintTarget {
public:
    explicit CupsQueueTarget(const QString& queue);
    ~CupsQueueTarget() override;

    QString Name() const override { return queue_; }
    TDeviceMetrics Metrics(TPrinterOrientation orientation) const override;
    bool CanCopy() const override { return canCopy_; }

    void BeginDoc(const PrintJob& job) override;
    void AddPage(TMetafile page) override;
    void EndDoc() override;
    int SubmittedJob() const override { return submittedJob_; }

private:
    QString queue_;
    PaperSetup paper_;
    bool canCopy_ = false;
    PrintJob job_;
    int pages_ = 0;
    int submittedJob_ = 0;
    std::unique_ptr<QTemporaryFile> file_;
    std::unique_ptr<pdf::PdfWriter> writer_;
};

} // namespace zr
