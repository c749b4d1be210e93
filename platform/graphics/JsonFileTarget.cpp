/*
 * Gathers the JSON text of pages in pending_ and hands it to the open file in large pieces.
 * BeginDoc sets file_ and EndDoc clears it; AddPage and EndDoc raise when it is null.
 */
#include "JsonFileTarget.h"

#include "OutputFile.h"

namespace zr {

JsonFileTarget::JsonFileTarget(const QString& path, const PaperSetup& paper, bool pretty)
    : FileTarget(path, paper), pretty_(pretty) {}

JsonFileTarget::~JsonFileTarget() = default;

void JsonFileTarget::BeginDoc(const PrintJob& job) {
    // Dropping the file of a job that never reached EndDoc discards its uncommitted text.
    file_.reset();
    job_ = job;
    pages_ = 0;
    pending_.clear();
    file_ = OutputFile::OpenDocument(Path());
}

void JsonFileTarget::AddPage(TMetafile page) {
    if (!file_)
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
    OutputFile::Write(*file_, pending_, Path());
    pending_.clear();
}

void JsonFileTarget::EndDoc() {
    if (!file_)
        FailWithoutJob();
    // Without pages no Framing was made for this job, and frame_ may still be an earlier job's.
    pending_ += pages_ == 0 ? DocumentJson::Write(job_, Metrics(job_.Orientation), {}, pretty_)
                            : frame_.Closing;
    Flush();
    // Moved out first, so that the job is closed even if the commit raises.
    const std::unique_ptr<QFileDevice> file = std::move(file_);
    OutputFile::CommitDocument(*file, Path());
}

} // namespace zr
