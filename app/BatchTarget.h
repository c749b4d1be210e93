#pragma once

#include "../platform/graphics/PrintTarget.h"

#include <memory>

namespace zr {

// Passes print jobs on to the target it holds as one job that only Finish ends: the first
// BeginDoc begins it and the pages of every later job go into it too. A target dropped before
// Finish drops its job, so that a file target leaves an earlier file as it was. A batch
// holds one per run's file, or one for the document or print job of all runs.
class BatchTarget : public PrintTarget {
public:
    explicit BatchTarget(std::unique_ptr<PrintTarget> target);

    bool Begun() const { return begun_; }
    // Ends the job, when one began: a file is written, a print job submitted.
    void Finish();

    QString Name() const override;
    TDeviceMetrics Metrics(TPrinterOrientation orientation) const override;
    bool CanCopy() const override;
    void BeginDoc(const PrintJob& job) override;
    void AddPage(TMetafile page) override;
    void EndDoc() override {}
    int SubmittedJob() const override;

private:
    std::unique_ptr<PrintTarget> target_;
    bool begun_ = false;
};

} // namespace zr
