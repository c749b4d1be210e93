#pragma once

#include "FileTarget.h"

#include <QFileDevice>
#include <memory>

namespace zr {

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
    void EndDoc() override;

private:
    std::unique_ptr<QFileDevice> file_;
    std::unique_ptr<pdf::PdfWriter> writer_;
};

} // namespace zr
