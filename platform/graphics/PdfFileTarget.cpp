/*
 * Passes each page to a PDF writer as it comes; EndDoc finishes the document before committing its
 * file.
 */
#include "PdfFileTarget.h"

#include "../pdf/PdfWriter.h"
#include "OutputFile.h"

namespace zr {

PdfFileTarget::PdfFileTarget(const QString& path, const PaperSetup& paper)
    : FileTarget(path, paper) {}

// Defined here, where PdfWriter is a complete type that unique_ptr can delete.
PdfFileTarget::~PdfFileTarget() = default;

void PdfFileTarget::BeginDoc(const PrintJob& job) {
    // The old writer was given the old file, so it goes before that file is replaced.
    writer_.reset();
    file_ = OutputFile::OpenDocument(Path());
    writer_ = std::make_unique<pdf::PdfWriter>(*file_, pdf::PdfDocumentInfo{job.Title});
}

void PdfFileTarget::AddPage(TMetafile page) {
    if (!writer_)
        FailWithoutJob();
    writer_->AddPage(std::move(page));
}

void PdfFileTarget::EndDoc() {
    if (!writer_)
        FailWithoutJob();
    writer_->Finish();
    writer_.reset();
    OutputFile::CommitDocument(*file_, Path());
    file_.reset();
}

} // namespace zr
