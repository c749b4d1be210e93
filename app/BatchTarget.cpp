/*
 * Forwards print jobs to the held target, letting only the first BeginDoc through and calling
 * EndDoc from Finish alone, with begun_ keeping the two paired.
 */
#include "BatchTarget.h"

namespace zr {

BatchTarget::BatchTarget(std::unique_ptr<PrintTarget> target) : target_(std::move(target)) {}

void BatchTarget::Finish() {
    if (!begun_)
        return;
    begun_ = false;
    target_->EndDoc();
}

QString BatchTarget::Name() const {
    return target_->Name();
}

TDeviceMetrics BatchTarget::Metrics(TPrinterOrientation orientation) const {
    return target_->Metrics(orientation);
}

bool BatchTarget::CanCopy() const {
    return target_->CanCopy();
}

void BatchTarget::BeginDoc(const PrintJob& job) {
    if (begun_)
        return;
    // The flag is set afterwards, so a BeginDoc that throws leaves no job for Finish to end.
    target_->BeginDoc(job);
    begun_ = true;
}

void BatchTarget::AddPage(TMetafile page) {
    target_->AddPage(std::move(page));
}

int BatchTarget::SubmittedJob() const {
    return target_->SubmittedJob();
}

} // namespace zr
