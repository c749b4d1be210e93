/*
 * Stands between a print job's sender and the real target: calls are forwarded unchanged, and
 * started jobs are counted on the way.
 */
#include "WatchedTarget.h"

namespace zr {

WatchedTarget::WatchedTarget(std::unique_ptr<PrintTarget> target) : target_(std::move(target)) {}

QString WatchedTarget::Name() const {
    return target_->Name();
}

TDeviceMetrics WatchedTarget::Metrics(TPrinterOrientation orientation) const {
    return target_->Metrics(orientation);
}

bool WatchedTarget::CanCopy() const {
    return target_->CanCopy();
}

void WatchedTarget::BeginDoc(const PrintJob& job) {
    target_->BeginDoc(job);
    // Counted only after the target has accepted the job; if BeginDoc raises an error, the count
    // stays.
    ++jobs_;
}

void WatchedTarget::AddPage(TMetafile page) {
    target_->AddPage(std::move(page));
}

void WatchedTarget::EndDoc() {
    target_->EndDoc();
}

} // namespace zr
