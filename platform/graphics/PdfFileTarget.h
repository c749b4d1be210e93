#pragma once

#include "DocumentFileTarget.h"

#include <memory>

namespace zr {

namespace pdf {
class PdfWriter;
}

// A PDF document, written page by page as the job sends them.
class PdfFileTarget : public DocumentFileTarget {
public:
    PdfFileTarget(const QString& path, const PaperSetup& paper);
    ~PdfFileTarget() override;

    void BeginDoc(const PrintJob& job) override;
    void AddPage(TMetafile page) override;

protected:
    void Finish() override;

private:
    std::unique_ptr<pdf::PdfWriter> writer_; // until the document is finished
};

} // namespace zr
