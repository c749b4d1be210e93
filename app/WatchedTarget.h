#pragma once

#include "../platform/graphics/PrintTarget.h"

#include <memory>

namespace zr {

// Passes every call on to the target it holds and counts the print jobs that reach it, so
// that an export can tell whether the report printed anything at all.
class WatchedTarget : public PrintTarget {
public:
    explicit WatchedTarget(std::unique_ptr<PrintTarget> target);

    int Jobs() const { return jobs_; }

    QString Name() const override;
    TDeviceMetrics Metrics(TPrinterOrientation orientation) const override;
    bool CanCopy() const override;
    void BeginDoc(const PrintJob& job) override;
    void AddPage(TMetafile page) override;
    void EndDoc() override;

private:
    std::unique_ptr<PrintTarget> target_;
    int jobs_ = 0;
};

} // namespace zr
