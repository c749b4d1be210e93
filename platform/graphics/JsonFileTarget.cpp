/*
 * Streams the document: AddPage gathers page texts in pending_ and writes them out once they reach
 * FlushSize, and Finish adds the closing text. BeginDoc has to come first, since the others need
 * its file_.
 */
#include "JsonFileTarget.h"

#include "DocumentFile.h"

namespace zr {

JsonFileTarget::JsonFileTarget(const QString& path, const PaperSetup& paper, bool pretty)
    : DocumentFileTarget(path, paper), pretty_(pretty) {}

void JsonFileTarget::BeginDoc(const PrintJob& job) {
    // file_ stays empty until the new file is made, so if that throws no job is open.
    file_.reset();
    job_ = job;
    pages_ = 0;
    finished_ = false;
    pending_.clear();
    file_ = std::make_unique<DocumentFile>(Path());
}

void JsonFileTarget::AddPage(TMetafile page) {
    if (!file_ || finished_)
        FailWithoutJob();
    // The document's metrics are those of its first page.
    if (pages_ == 0) {
        frame_ = DocumentJson::Framing(job_, page.Metrics, pretty_);
        pending_ = frame_.Opening;
    }
    pending_ += DocumentJson::PageText(page, frame_, pages_ == 0);
    ++pages_;
    if (pending_.size() >= FlushSize)
        Flush();
}

void JsonFileTarget::Flush() {
    file_->Write(pending_);
    pending_.clear();
}

void JsonFileTarget::Finish() {
    if (!file_)
        FailWithoutJob();
    if (finished_)
        return;
    // Without pages no frame_ was made for this job, so the empty document is written whole, with
    // the paper's metrics.
    pending_ += pages_ == 0 ? DocumentJson::Write(job_, Metrics(job_.Orientation), {}, pretty_)
                            : frame_.Closing;
    try {
        Flush();
        file_->Finish();
    } catch (...) {
        file_.reset(); // a document that cannot be written is no document
        throw;
    }
    finished_ = true;
}

} // namespace zr
