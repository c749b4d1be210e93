#include "PageFileTarget.h"

#include "OutputFile.h"
#include "PageFileSet.h"

#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <thread>

namespace zr {

namespace {

// Pages under way at once: one per core; each holds its picture while it is drawn.
size_t MaxUnderWay() {
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

PageFileTarget::PageFileTarget(const QString& path, const PaperSetup& paper)
    : FileTarget(path, paper) {}

PageFileTarget::~PageFileTarget() {
    Drop();
}

void PageFileTarget::BeginDoc(const PrintJob& job) {
    Drop();
    job_ = job;
    pages_ = std::make_unique<PageFileSet>(Path());
}

void PageFileTarget::AddPage(TMetafile page) {
    if (!pages_)
        FailWithoutJob();
    try {
        // On the pool's threads, which keep their fonts and glyphs from page to page.
        auto work = std::make_shared<std::packaged_task<PageBytes()>>(PreparePage(page));
        std::future<PageBytes> done = work->get_future();
        QThreadPool::globalInstance()->start([work] { (*work)(); });
        underWay_.push_back(std::move(done)); // only a page that is under way is waited for
        while (underWay_.size() >= MaxUnderWay())
            AddOldest();
    } catch (...) {
        Drop();
        throw;
    }
}

void PageFileTarget::Finish() {
    if (!pages_)
        FailWithoutJob();
    try {
        while (!underWay_.empty())
            AddOldest();
    } catch (...) {
        Drop();
        throw;
    }
}

int PageFileTarget::JobPages() const {
    return pages_ ? pages_->Count() + int(underWay_.size()) : 0;
}

QStringList PageFileTarget::Place(const QString& path) {
    if (!pages_)
        FailWithoutJob();
    const std::unique_ptr<PageFileSet> pages = std::move(pages_);
    return pages->Commit(path);
}

void PageFileTarget::Remove(const QString& path) const {
    PageFileSet::Remove(path);
}

void PageFileTarget::AddOldest() {
    const PageBytes page = underWay_.front().get();
    underWay_.pop_front();
    if (!page.Error.isEmpty())
        OutputFile::Fail(Path(), page.Error);
    pages_->Add(page.Bytes);
}

void PageFileTarget::Drop() {
    for (const std::future<PageBytes>& page : underWay_)
        page.wait(); // the pages still being drawn
    underWay_.clear();
    pages_.reset();
}

} // namespace zr
