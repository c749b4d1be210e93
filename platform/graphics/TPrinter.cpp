/*
 * Resolves which printer is current, a CUPS queue or a file, and feeds it the pages of one job at
 * a time. Current finds the target and makes a queue's target when first needed; Chosen turns a
 * missing one into an exception, and the job methods go through it. The queue list is read lazily,
 * so even const methods may ask the scheduler and fill impl_. A job runs BeginDoc, then DrawPage
 * for each page, then EndDoc, and a step that throws closes it.
 */
#include "TPrinter.h"

#include "../Exception.h"
#include "CupsQueueTarget.h"
#include "CupsScheduler.h"
#include "PrintTarget.h"

#include <QCoreApplication>

namespace zr {

// index refers to queues only. A chosen file is marked by fileChosen, which takes precedence over
// index, so index can keep the queue chosen earlier.
struct TPrinter::Impl {
    bool queuesRead = false;
    QStringList queues;
    int defaultQueue = -1;
    QString queueError;      // why the queues could not be read
    int index = -1;          // the chosen queue, -1 for none
    bool noneChosen = false; // -1 was chosen, rather than there being no default queue
    bool virtualAllowed = false;
    std::optional<QPageSize> paperSize; // chosen in printer setup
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
    // Set before the attempt, so that a scheduler that fails is not asked again by every getter;
    // queueError keeps the reason until Refresh allows another reading.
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
    impl_->queuesRead = false;
    impl_->queueTarget.reset();
    if (impl_->fileChosen) // its jobs ask the scheduler nothing
        return;
    // The chosen queue stays chosen while it is listed; no printer chosen stays so.
    const QString chosen = impl_->index < 0 ? QString() : impl_->queues.value(impl_->index);
    // With no file chosen this puts index on the default queue, and the lines below then restore
    // the earlier choice. A chosen queue that is no longer listed gives -1 while noneChosen stays
    // false, so a later Refresh falls back to the default queue.
    ReadQueues();
    if (impl_->noneChosen)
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
    // The file comes right after the queues: with three queues, at 0 to 2, it has index 3.
    return impl_->fileChosen ? int(impl_->queues.size()) : impl_->index;
}

void TPrinter::SetPrinterIndex(int index) {
    if (impl_->printing)
        throw Exception(QCoreApplication::translate("TPrinter", "Printing in progress"));
    ReadQueues();
    const int count = int(impl_->queues.size()) + (impl_->fileTarget ? 1 : 0);
    // With three queues and a file target, -1 to 3 are accepted; without the file, 3 raises the
    // error.
    if (index < -1 || index >= count)
        throw Exception(QCoreApplication::translate("TPrinter", "Printer index out of range"));
    impl_->fileChosen = impl_->fileTarget && index == int(impl_->queues.size());
    // index and queueTarget stay as they are, so going back from the file to the same queue finds
    // its target still there.
    if (impl_->fileChosen)
        return;
    impl_->noneChosen = index < 0;
    if (index != impl_->index)
        impl_->queueTarget.reset();
    impl_->index = index;
}

// Returns null when no printer is current. The pointer is owned by impl_ and ends when another
// queue is chosen, the list is refreshed or the file target is replaced, so callers ask again
// instead of keeping it. Making the queue's target may throw.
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
    // The scheduler's error comes first, since a list that could not be read also leaves no
    // current queue and the plain message would hide the cause.
    if (!target && !impl_->queueError.isEmpty())
        throw Exception(impl_->queueError);
    if (!target)
        throw Exception(QCoreApplication::translate(
            "TPrinter", "There is no default printer currently selected"));
    return *target;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
    // Chosen is called only for its exception; the virtual printer needs no target to take an
    // orientation.
    if (!Virtual())
        Chosen();
    orientation_ = orientation;
}

void TPrinter::AllowVirtualPrinter(bool allowed) {
    impl_->virtualAllowed = allowed;
}

bool TPrinter::Virtual() const {
    if (!impl_->virtualAllowed)
        return false;
    // A chosen queue that cannot be set up is no printer either; its jobs say why.
    try {
        return Current() == nullptr;
    } catch (const Exception&) {
        return true;
    }
}

bool TPrinter::CanCopy() const {
    const PrintTarget* target = Current();
    return target && target->CanCopy();
}

TDeviceMetrics TPrinter::Metrics() const {
    // The virtual printer is laid out on VirtualPaper alone; a size given to SetPaperSize counts
    // only for a real target.
    if (Virtual())
        return VirtualPaper.Metrics(orientation_);
    const TDeviceMetrics own = Chosen().Metrics(orientation_);
    if (!impl_->paperSize)
        return own;
    return PaperSetup{own.PixelsPerInchX, *impl_->paperSize}.Metrics(orientation_);
}

void TPrinter::SetPaperSize(const std::optional<QPageSize>& size) {
    impl_->paperSize = size;
}

std::optional<QPageSize> TPrinter::PaperSize() const {
    return impl_->paperSize;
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
    const QString media = impl_->paperSize ? impl_->paperSize->key() : QString();
    // A target that cannot copy is asked for one copy whatever Copies says. An empty media key
    // stands for no paper chosen in printer setup.
    target.BeginDoc(PrintJob{Title, orientation_, target.CanCopy() ? Copies : 1, true, media});
    // Set only once the target has taken the job, so a BeginDoc that throws leaves no job open.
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

// Pages arrive whole through DrawPage, so there is nothing to start here; the call only checks
// that a job is open.
void TPrinter::NewPage() {
    EndJobOnError(impl_->printing, [] {});
}

void TPrinter::DrawPage(TMetafile page) {
    EndJobOnError(impl_->printing, [&] {
        // Pages left out are counted too, since the selection refers to page numbers of the whole
        // document. If pages 2 and 3 of three are selected, drawn ends at 3 and printed at 2.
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
        // Checked before the target's EndDoc, so that a job lacking a selected page is never
        // finished. With 5 as the last selected page and 3 drawn, this throws and the job is over.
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
    // A new target overrides an earlier choice of no printer; otherwise Refresh would set index
    // back to -1 after the file is removed.
    impl_->noneChosen = false;
    if (!impl_->fileChosen && impl_->queuesRead) // else the first reading chooses it
        impl_->index = impl_->defaultQueue;
}

PrintTarget* TPrinter::Target() const {
    return impl_->fileTarget.get();
}

} // namespace zr
