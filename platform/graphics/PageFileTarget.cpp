#include "PageFileTarget.h"

#include "OutputFile.h"
#include "PageFileSet.h"

#include <QBuffer>

namespace zr {

PageFileTarget::PageFileTarget(const QString& path, const PaperSetup& paper)
    : FileTarget(path, paper) {}

PageFileTarget::~PageFileTarget() = default;

void PageFileTarget::BeginDoc(const PrintJob& job) {
    job_ = job;
    pages_ = std::make_unique<PageFileSet>(Path());
}

void PageFileTarget::AddPage(const TMetafile& page) {
    if (!pages_)
        FailWithoutJob();
    try {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        if (!WritePage(page, buffer, &error))
            OutputFile::Fail(Path(), error);
        pages_->Add(buffer.data());
    } catch (...) {
        pages_.reset(); // a failed job leaves no temporary files behind
        throw;
    }
}

void PageFileTarget::EndDoc() {
    if (!pages_)
        FailWithoutJob();
    const std::unique_ptr<PageFileSet> pages = std::move(pages_);
    pages->Commit();
}

} // namespace zr
