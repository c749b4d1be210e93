#pragma once

#include "../recording/TMetafile.h"

#include <QString>
#include <memory>

class QIODevice;

namespace zr::pdf {

struct PdfDocumentInfo {
    QString Title;
};

// Writes recorded pages as a PDF 1.7 document, page by page, so that a document is never
// held twice. Text is searchable (Type0 fonts, Identity-H, ToUnicode) and the same input
// gives the same bytes.
class PdfWriter {
public:
    PdfWriter(QIODevice& out, const PdfDocumentInfo& info);
    ~PdfWriter();
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    // The page size comes from the page's device metrics. The page is written on a thread of
    // the writer's own while the caller goes on (see PageThread): a failure to write it is
    // raised by a later AddPage or by Finish.
    void AddPage(TMetafile page);
    // Writes fonts, page tree, cross-reference table and trailer. Raises Exception on a
    // write error.
    void Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zr::pdf
