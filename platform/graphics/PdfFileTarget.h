#pragma once

#include "FileTarget.h"

#include <memory>

namespace zr {

class DocumentFile;

namespace pdf {
class PdfWriter;
}

// A PDF document, written page by page as the job sends them.
class PdfFileTarget : public FileTarget {
public:
    PdfFileTarget(const QString& path, const PaperSetup& paper);
    ~PdfFileTarget() override;

    void BeginDoc(const PrintJob& job) override;
    void AddPage(TMetafile page) override;

protected:
    void Finish() override;
    int JobPages() const override { return file_ ? pages_ : 0; }
    QStringList Place(const QString& path) override;

private:
    std::unique_ptr<DocumentFile> file_;     // of the job, until placed
    std::unique_ptr<pdf::PdfWriter> writer_; // until the document is finished
    int pages_ = 0;
};

} // namespace zr
