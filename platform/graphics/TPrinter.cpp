#include "TPrinter.h"

#include "../Exception.h"
#include "CupsQueueTarget.h"
#include "CupsScheduler.h"
#include "PrintTarget.h"

#include <QCoreApplication>

namespace zr {

struct TPrinter::Impl {
    bool queuesRead = false;
    QStringList queues;
    int defaultQueue = -1;
    QString queueError; // why the queues could not be read
    int index = -1;     // the chosen queue, -1 for none
    std::unique_ptr<PrintTarget> fileTarget;
    bool fileChosen = false; // the file target is chosen: its jobs read no queue list
    std::unique_ptr<PrintTarget> queueTarget; // of the chosen queue, made when first needed
    bool printing = false;
    PageSelection selection;
    int drawn = 0;   // pages of the job so far
    int printed = 0; // of them those in the selection
};

TPrinter& TPrinter::Global() {
    static TPrinter printer;
    return printer;
}

TPrinter::TPrinter() : impl_(std::make_unique<Impl>()) {}
TPrinter::~TPrinter() = default;

void TPrinter::ReadQueues() const {
    if (impl_->queuesRead)
        return;
    impl_->queuesRead = true;
    impl_->queueError.clear();
    try {
        impl_->queues = CupsScheduler().Queues(&impl_->defaultQueue);
    } catch (const Exception& e) {
        impl_->queues.clear();
        impl_->defaultQueue = -1;
        impl_->queueError = e.Message();
    }
    if (!impl_->fileChosen)
        impl_->index = impl_->defaultQueue;
}

void TPrinter::Refresh() {
    // The chosen queue stays chosen while it is listed; no printer chosen stays so.
    const bool chosenNone = impl_->queuesRead && !impl_->fileChosen && impl_->index < 0;
    const QString chosen =
        impl_->fileChosen || impl_->index < 0 ? QString() : impl_->queues.value(impl_->index);
    impl_->queuesRead = false;
    impl_->queueTarget.reset();
    ReadQueues();
    if (impl_->fileChosen)
        return;
    if (chosenNone)
        impl_->index = -1;
    else if (!chosen.isEmpty())
        impl_->index = int(impl_->queues.indexOf(chosen));
}

QStringList TPrinter::Printers() const {
    ReadQueues();
    QStringList names = impl_->queues;
    if (impl_->fileTarget)
        names << impl_->fileTarget->Name();
    return names;
}

int TPrinter::PrinterIndex() const {
    ReadQueues();
    return impl_->fileChosen ? int(impl_->queues.size()) : impl_->index;
}

void TPrinter::SetPrinterIndex(int index) {
    if (impl_->printing)
        throw Exception(QCoreApplication::translate("TPrinter", "Printing in progress"));
    ReadQueues();
    const int count = int(impl_->queues.size()) + (impl_->fileTarget ? 1 : 0);
    if (index < -1 || index >= count)
        throw Exception(QCoreApplication::translate("TPrinter", "Printer index out of range"));
    impl_->fileChosen = impl_->fileTarget && index == int(impl_->queues.size());
    if (impl_->fileChosen)
        return;
    if (index != impl_->index)
        impl_->queueTarget.reset();
    impl_->index = index;
}

PrintTarget* TPrinter::Current() const {
    if (impl_->fileChosen)
        return impl_->fileTarget.get();
    ReadQueues();
    const int queueCount = int(impl_->queues.size());
    if (impl_->index < 0 || impl_->index >= queueCount)
        return nullptr;
    if (!impl_->queueTarget)
        impl_->queueTarget = std::make_unique<CupsQueueTarget>(impl_->queues[impl_->index]);
    return impl_->queueTarget.get();
}

QString TPrinter::QueueError() const {
    ReadQueues();
    return impl_->queueError;
}

int TPrinter::SubmittedJob() const {
    const PrintTarget* target = Current();
    return target ? target->SubmittedJob() : 0;
}

PrintTarget& TPrinter::Chosen() const {
    PrintTarget* target = Current();
    if (!target && !impl_->queueError.isEmpty())
        throw Exception(impl_->queueError);
    if (!target)
        throw Exception(QCoreApplication::translate(
            "TPrinter", "There is no default printer currently selected"));
    return *target;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
    Chosen();
    orientation_ = orientation;
}

bool TPrinter::CanCopy() const {
    const PrintTarget* target = Current();
    return target && target->CanCopy();
}

TDeviceMetrics TPrinter::Metrics() const {
    return Chosen().Metrics(orientation_);
}

void TPrinter::Abort() {
    impl_->printing = false;
}

bool TPrinter::Printing() const {
    return impl_->printing;
}

void TPrinter::BeginDoc() {
    if (impl_->printing)
        throw Exception(QCoreApplication::translate("TPrinter", "Printing in progress"));
    PrintTarget& target = Chosen();
    target.BeginDoc(PrintJob{Title, orientation_, target.CanCopy() ? Copies : 1});
    impl_->printing = true;
    impl_->drawn = 0;
    impl_->printed = 0;
}

// A failing target ends the job, so that the next BeginDoc can start afresh.
template <typename Step> static void EndJobOnError(bool& printing, Step step) {
    if (!printing)
        throw Exception(
            QCoreApplication::translate("TPrinter", "Printer is not currently printing"));
    try {
        step();
    } catch (...) {
        printing = false;
        throw;
    }
}

void TPrinter::NewPage() {
    EndJobOnError(impl_->printing, [] {});
}

void TPrinter::DrawPage(TMetafile page) {
    EndJobOnError(impl_->printing, [&] {
        if (!impl_->selection.Contains(++impl_->drawn))
            return;
        Chosen().AddPage(std::move(page));
        ++impl_->printed;
    });
}

namespace {

QString UnprintedPageText(int page, int pages) {
    if (pages == 1)
        return QCoreApplication::translate("TPrinter",
                                           "Page %1 is not printed: the document has only 1 page")
            .arg(page);
    return QCoreApplication::translate("TPrinter",
                                       "Page %1 is not printed: the document has only %2 pages")
        .arg(page)
        .arg(pages);
}

} // namespace

void TPrinter::EndDoc() {
    EndJobOnError(impl_->printing, [&] {
        if (impl_->drawn < impl_->selection.Last())
            throw Exception(UnprintedPageText(impl_->selection.Last(), impl_->drawn));
        Chosen().EndDoc();
    });
    impl_->printing = false;
}

void TPrinter::SetPageSelection(const PageSelection& pages) {
    impl_->selection = pages;
}

int TPrinter::JobPages() const {
    return impl_->printed;
}

void TPrinter::SetTarget(std::unique_ptr<PrintTarget> target) {
    if (impl_->printing)
        throw Exception(QCoreApplication::translate("TPrinter", "Printing in progress"));
    impl_->fileTarget = std::move(target);
    impl_->fileChosen = impl_->fileTarget != nullptr;
    impl_->queueTarget.reset();
    if (!impl_->fileChosen && impl_->queuesRead) // else the first reading chooses it
        impl_->index = impl_->defaultQueue;
}

PrintTarget* TPrinter::Target() const {
    return impl_->fileTarget.get();
}

} // namespace zr
