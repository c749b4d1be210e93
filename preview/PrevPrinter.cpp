/*
 * Records a document as a list of pages and sends them to the printer, either afterwards or while
 * the recording goes on. BeginDoc opens the recording with its first page, Canvas hands out the
 * surface of the current page, NewPage moves on, and EndDoc drops an unused last page and fills in
 * the page totals. When a print job runs alongside, finished pages are printed from the front of
 * the list and dropped. Page indexes still count from the start of the document, so the number of
 * dropped pages is added or subtracted wherever the list is used.
 */
#include "PrevPrinter.h"

#include "PageTotals.h"

#include "../platform/Exception.h"
#include "../platform/graphics/ScreenMetrics.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <climits>
#include <optional>

namespace zr {

namespace {

constexpr auto kUnit = "PrevPrinter";

// A static inside a function is constructed on first use, so a hook can be installed during static
// initialisation of another unit too.
TPreviewPrinter::PreviewHook& InstalledPreviewHook() {
    static TPreviewPrinter::PreviewHook hook;
    return hook;
}

TPreviewPrinter::PreviewHook& InstalledLoadedHook() {
    static TPreviewPrinter::PreviewHook hook;
    return hook;
}

// The hourglass for the length of a print job, on every way out.
class BusyCursor {
public:
    // Without a GUI application the cast gives null and the cursor is left alone; shown_ keeps the
    // destructor in step with that.
    BusyCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (shown_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor() {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the override cursor a second time.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool shown_;
};

} // namespace

// The state of one document. Element i of pages is document page printedPages + i, and the two
// change together.
struct TPreviewPrinter::Impl {
    bool recording = false;
    // Stays set after EndDoc, which tells a repeated EndDoc from one that had no BeginDoc.
    bool documentBegun = false;
    std::vector<std::unique_ptr<TMetafile>> pages; // without those printed while recording
    int printedPages = 0;                          // printed while recording and dropped
    bool printedWhileRecording = false; // the last document went to the printer as recorded
    bool jobOpen = false;               // its print job is under way
    std::optional<BusyCursor> busy;     // for the length of that job
    std::unique_ptr<TKelMetaFileCanvas> currentCanvas;
    // Those of the page begun last, or of the printer once PrintRange has run; all 0 before
    // either.
    TDeviceMetrics metrics;
    // Set by asking for the canvas, even if nothing is then drawn.
    bool pageUsed = false;
    TTextOptions textOptions;
    TUnits units = TUnits::unInches;
    TPageTotals pageTotals;
};

TPreviewPrinter::TPreviewPrinter() : impl_(std::make_unique<Impl>()) {}
TPreviewPrinter::~TPreviewPrinter() {
    AbortPrintJob();
}

// The type is the index into the messages, so it must lie within 0 to 3. Only the first two have a
// place for the page number; the others are sent with -1.
void TPreviewPrinter::Status(TStatusType type, int pageNum) {
    if (!OnStatus)
        return;
    static const char* const kMessages[] = {"Paginating page %1", "Printing page %1",
                                            "Pagination Complete", "Print Job Complete"};
    QString message = QString::fromLatin1(kMessages[type]);
    if (type <= 1)
        message = message.arg(pageNum);
    OnStatus(*this, message, pageNum, type);
}

TDeviceMetrics TPreviewPrinter::ReferenceMetrics() const {
    TPrinter& printer = TPrinter::Global();
    // No printer, or one that cannot be set up, leaves the page to the screen, without a
    // message.
    try {
        // The orientation is set first because the metrics are then read for that orientation; the
        // global printer keeps it afterwards.
        printer.SetOrientation(Orientation);
        return printer.Metrics();
    } catch (const std::exception&) {
    }
    return ScreenMetrics::Current();
}

void TPreviewPrinter::BeginDoc() {
    AbortPrintJob();
    impl_->recording = true;
    impl_->documentBegun = true;
    // The canvas goes before the page it records into. With no previous canvas, NewPage gives the
    // first page the default font instead of one left from the last document.
    impl_->currentCanvas.reset();
    impl_->pages.clear();
    impl_->printedPages = 0;
    impl_->printedWhileRecording = false;
    if (PrintWhileRecording && !KeepPages)
        BeginPrintJob();
    impl_->pageTotals.Clear();
    NewPage();
}

// The job that Print would send, begun now; none when the pages must stay for more copies
// than the printer makes itself.
void TPreviewPrinter::BeginPrintJob() {
    TPrinter& printer = TPrinter::Global();
    printer.SetOrientation(Orientation);
    const bool printerCopies = printer.CanCopy();
    // With Copies 3 and a printer that cannot copy, no job is opened here; the pages stay, and
    // Print later runs through them three times.
    if (Copies <= 0 || (Copies > 1 && !printerCopies))
        return;
    if (printerCopies)
        printer.Copies = Copies;
    printer.Title = Title;
    impl_->busy.emplace();
    printer.BeginDoc();
    impl_->printedWhileRecording = true;
    // Set only after the printer has begun, so that AbortPrintJob does not abort a job that failed
    // to start.
    impl_->jobOpen = true;
}

// Prints the oldest kept page and drops it.
void TPreviewPrinter::PrintRecordedPage() {
    TPrinter& printer = TPrinter::Global();
    // An exception from the status handler or the printer ends the whole job.
    auto closeOnError = qScopeGuard([this] { AbortPrintJob(); });
    const int index = impl_->printedPages;
    Status(1, index);
    if (index > 0)
        printer.NewPage();
    printer.DrawPage(std::move(*impl_->pages.front()));
    closeOnError.dismiss();
    impl_->pages.erase(impl_->pages.begin());
    // Erasing and counting go together, so PageCount does not change: 4 printed and 2 kept become
    // 5 and 1.
    ++impl_->printedPages;
}

void TPreviewPrinter::EndPrintJob() {
    // If a page fails, the guard in PrintRecordedPage has aborted already and this one finds no
    // open job. It mainly covers EndDoc of the printer.
    auto closeOnError = qScopeGuard([this] { AbortPrintJob(); });
    while (!impl_->pages.empty())
        PrintRecordedPage();
    TPrinter::Global().EndDoc();
    closeOnError.dismiss();
    impl_->jobOpen = false;
    impl_->busy.reset();
    Status(3, -1);
}

void TPreviewPrinter::AbortPrintJob() {
    if (!impl_->jobOpen)
        return;
    // Cleared before the printer is called, so a nested or repeated call returns at once. That is
    // why BeginDoc and the destructor can call this without asking for a job first.
    impl_->jobOpen = false;
    impl_->busy.reset();
    TPrinter::Global().Abort();
}

void TPreviewPrinter::NewPage() {
    if (!impl_->recording)
        throw EAssertionFailed(QStringLiteral("Assertion failure"), kUnit, 414);
    impl_->pages.push_back(std::make_unique<TMetafile>());
    // The pages of a report are much alike: room for as many operations as the page before,
    // so that the list seldom grows and its completion seldom moves it. A report's first page
    // takes the size of the page recorded last in the process, as a batch prints one report
    // after another.
    static std::atomic<size_t> lastPageOps = 0;
    if (const size_t count = impl_->pages.size(); count > 1)
        lastPageOps = impl_->pages[count - 2]->Ops.size();
    impl_->pages.back()->Ops.reserve(lastPageOps);
    impl_->metrics = ReferenceMetrics();
    // The canvas writes into the page itself. Pages are held by pointer, so a page keeps its
    // address when the list grows or its front is erased.
    auto canvas = std::make_unique<TKelMetaFileCanvas>(*impl_->pages.back(), impl_->metrics);
    // Font, brush and pen carry over from page to page.
    if (TKelMetaFileCanvas* previous = impl_->currentCanvas.get()) {
        canvas->Font() = previous->Font();
        canvas->Brush() = previous->Brush();
        canvas->Pen() = previous->Pen();
    } else {
        canvas->Font().Name = QStringLiteral("Arial");
        canvas->Font().Size = 10;
        canvas->Brush().Style = TBrushStyle::bsClear;
    }
    // Points mean points on the reference device.
    canvas->Font().PixelsPerInch = impl_->metrics.PixelsPerInchY;
    impl_->currentCanvas = std::move(canvas);
    impl_->pageUsed = false;
    // The page before the new one is now finished and can go. With PageGroups it waits for
    // BeginPageGroup or EndDoc, as its totals are still open.
    if (impl_->jobOpen && !PageGroups && impl_->pages.size() > 1)
        PrintRecordedPage();
    Status(0, PageCount());
}

TKelMetaFileCanvas& TPreviewPrinter::Canvas() {
    if (!impl_->recording)
        throw EAssertionFailed(QStringLiteral("Canvas is not available before BeginDoc"), kUnit,
                               645);
    // The returned reference holds until the next NewPage or EndDoc, which replace or drop the
    // canvas.
    impl_->pageUsed = true;
    return *impl_->currentCanvas;
}

void TPreviewPrinter::EndDoc() {
    if (!impl_->recording) {
        // Only the end of a recording drops its unused last page; a second EndDoc keeps
        // every page.
        if (!impl_->documentBegun)
            throw Exception(QCoreApplication::translate(
                "PrevPrinter", "EndDoc without BeginDoc: there is no document"));
        return;
    }
    impl_->recording = false;
    impl_->currentCanvas.reset();
    if (!impl_->pageUsed)
        impl_->pages.pop_back();
    // Runs after the unused page is gone, so that it is not counted: five pages begun with the
    // last one untouched give a total of 4. It must also come before EndPrintJob, which removes
    // the pages from the list.
    impl_->pageTotals.FillIn(impl_->pages, impl_->printedPages, PageCount());
    Status(2, -1);
    if (impl_->jobOpen)
        EndPrintJob();
}

int TPreviewPrinter::PageCount() const {
    return impl_->printedPages + int(impl_->pages.size());
}

const TMetafile& TPreviewPrinter::Pages(int index) const {
    if (index < impl_->printedPages || index >= PageCount())
        throw EListError(
            QCoreApplication::translate("PrevPrinter", "List index out of bounds (%1)").arg(index));
    // With 4 pages printed and 1 kept, index 4 is element 0, while index 3 raises the error above.
    return *impl_->pages[size_t(index - impl_->printedPages)];
}

void TPreviewPrinter::DrawPageTotal(qint64 left, int top, int width, const QString& pattern) {
    if (!PageGroups)
        KeepPages = true;
    TKelMetaFileCanvas& canvas = Canvas();
    const QString text = TPageTotals::Format(pattern, PageCount(), PageCount());
    const int textWidth = canvas.TextWidth(text);
    const qint64 at = std::clamp<qint64>(AlignedLeft(left, width, textWidth), INT_MIN, INT_MAX);
    canvas.TextOut(int(at), top, text, textWidth);
    // The operation just recorded is noted with the original left and width, not the position
    // computed above: the final text may be wider, and a right-aligned one must then start further
    // left.
    impl_->pageTotals.Add(PageCount() - 1, impl_->pages.back()->Ops.size() - 1, left, width,
                          pattern);
}

void TPreviewPrinter::BeginPageGroup() {
    const int start = PageCount() - 1;
    impl_->pageTotals.StartGroup(start);
    if (!PageGroups)
        return;
    // Totals are written before the loop below, since printed pages leave the list. If the group
    // starts at index 2, pages 0 and 1 are completed and page 2 stays.
    impl_->pageTotals.FillIn(impl_->pages, impl_->printedPages, start);
    while (impl_->jobOpen && impl_->printedPages < start)
        PrintRecordedPage();
}

bool TPreviewPrinter::Recording() const {
    return impl_->recording;
}

void TPreviewPrinter::Preview() {
    // Ending the recording first gives the hook a finished document with its totals filled in.
    if (impl_->recording)
        EndDoc();
    if (const PreviewHook& hook = InstalledPreviewHook())
        hook(*this);
}

void TPreviewPrinter::SetPreviewHook(PreviewHook hook) {
    InstalledPreviewHook() = std::move(hook);
}

void TPreviewPrinter::Loaded() {
    if (const PreviewHook& hook = InstalledLoadedHook())
        hook(*this);
}

void TPreviewPrinter::SetLoadedHook(PreviewHook hook) {
    InstalledLoadedHook() = std::move(hook);
}

void TPreviewPrinter::Print() {
    if (impl_->printedWhileRecording)
        return;
    TPrinter& printer = TPrinter::Global();
    printer.SetOrientation(Orientation);
    if (Copies <= 0)
        return;
    if (printer.CanCopy()) {
        // The printer makes the copies from a single pass; otherwise each copy below is a print
        // job of its own.
        printer.Copies = Copies;
        PrintRange(0, PageCount() - 1);
        return;
    }
    for (int copy = 0; copy < Copies; ++copy)
        PrintRange(0, PageCount() - 1);
}

// Prints the pages from first to last, both included and counted from 0, as one job. Any
// exception, also that of an index out of range, aborts the job and is passed on.
bool TPreviewPrinter::PrintRange(int first, int last) {
    const BusyCursor busy;
    TPrinter& printer = TPrinter::Global();
    printer.SetOrientation(Orientation);
    printer.Title = Title;
    printer.BeginDoc();
    try {
        impl_->metrics = printer.Metrics();
        for (int i = first; i <= last; ++i) {
            Status(1, i);
            printer.DrawPage(Pages(i));
            // Asked for between pages only, so that no empty sheet follows the last one.
            if (i < last)
                printer.NewPage();
        }
        printer.EndDoc();
    } catch (...) {
        printer.Abort();
        throw;
    }
    Status(3, -1);
    return true;
}

TUnits TPreviewPrinter::Units() const {
    return impl_->units;
}

void TPreviewPrinter::SetUnits(TUnits units) {
    // Without this a repeated call would scale the margins again.
    if (units == impl_->units)
        return;
    impl_->units = units;
    // Going to inches, 2.54 cm becomes 1; going to centimetres, 1 inch becomes 2.54.
    const double divisor = units == TUnits::unInches ? 2.54 : 0.3937007874015748;
    TTextOptions& options = impl_->textOptions;
    for (double* margin :
         {&options.MarginLeft, &options.MarginTop, &options.MarginRight, &options.MarginBottom})
        *margin /= divisor;
}

TTextOptions& TPreviewPrinter::TextOptions() {
    return impl_->textOptions;
}

void TPreviewPrinter::SetTextOptions(const TTextOptions& options) {
    // TextOptions hands out this very object, so a caller may pass it back.
    if (&options != &impl_->textOptions)
        impl_->textOptions.Assign(options);
}

int TPreviewPrinter::PixelsPerInchX() const {
    return impl_->metrics.PixelsPerInchX;
}
int TPreviewPrinter::PixelsPerInchY() const {
    return impl_->metrics.PixelsPerInchY;
}
int TPreviewPrinter::PageWidth() const {
    return impl_->metrics.PageWidth;
}
int TPreviewPrinter::PageHeight() const {
    return impl_->metrics.PageHeight;
}

} // namespace zr
