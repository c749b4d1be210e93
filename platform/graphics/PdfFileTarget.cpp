/*
 * Streams a job into a PDF: BeginDoc makes the file and a writer on its device, AddPage hands
 * pages to the writer, and Finish ends the writer before the file, the order in which both are
 * also dropped.
 */
#include "PdfFileTarget.h"

#include "../pdf/PdfWriter.h"
#include "DocumentFile.h"

namespace zr {

PdfFileTarget::PdfFileTarget(const QString& path, const PaperSetup& paper)
    : DocumentFileTarget(path, paper) {}

PdfFileTarget::~PdfFileTarget() = default;

void PdfFileTarget::BeginDoc(const PrintJob& job) {
    writer_.reset();
    file_.reset();
    pages_ = 0;
    file_ = std::make_unique<DocumentFile>(Path());
    writer_ = std::make_unique<pdf::PdfWriter>(file_->Device(), pdf::PdfDocumentInfo{job.Title});
}

void PdfFileTarget::AddPage(TMetafile page) {
    if (!writer_)
        FailWithoutJob();
    writer_->AddPage(std::move(page));
    ++pages_;
}

void PdfFileTarget::Finish() {
    if (!file_)
        FailWithoutJob();
    // A file without a writer is a finished document, so a second call does nothing.
    if (!writer_)
        return;
    try {
        writer_->Finish();
        writer_.reset();
        file_->Finish();
    } catch (...) {
        writer_.reset();
        file_.reset(); // a document that cannot be written is no document
        throw;
    }
}

} // namespace zr
