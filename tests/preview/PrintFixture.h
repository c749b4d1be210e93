#pragma once

#include "platform/graphics/PrintTarget.h"
#include "preview/PrevPrinter.h"
#include "tests/graphics/PrinterFixture.h"

#include <vector>

namespace zr::test {

// What a job handed to a target looked like.
struct ReceivedJob {
    PrintJob Job;
    int Pages = 0;
    bool Ended = false;
};

// A target that keeps what it receives, for tests of what is sent where; it records at its
// given metrics and makes copies itself when told so.
class ReceivingTarget : public PrintTarget {
public:
    ReceivingTarget(std::vector<ReceivedJob>& jobs, bool canCopy, TDeviceMetrics metrics)
        : jobs_(jobs), canCopy_(canCopy), metrics_(metrics) {}
    QString Name() const override { return QStringLiteral("receiver"); }
    TDeviceMetrics Metrics(TPrinterOrientation orientation) const override {
        TDeviceMetrics m = metrics_;
        if (orientation == TPrinterOrientation::poLandscape)
            std::swap(m.PageWidth, m.PageHeight);
        return m;
    }
    bool CanCopy() const override { return canCopy_; }
    void BeginDoc(const PrintJob& job) override { jobs_.push_back({job}); }
    void AddPage(TMetafile) override { ++jobs_.back().Pages; }
    void EndDoc() override { jobs_.back().Ended = true; }

private:
    std::vector<ReceivedJob>& jobs_;
    bool canCopy_;
    TDeviceMetrics metrics_;
};

// One step of a recording script: C draws on the canvas, N begins a new page, E ends.
inline void RecordStep(TPreviewPrinter& printer, char step) {
    if (step == 'C')
        printer.Canvas().TextOut(10, 10, QStringLiteral("x"));
    else if (step == 'N')
        printer.NewPage();
    else if (step == 'E')
        printer.EndDoc();
}

} // namespace zr::test
