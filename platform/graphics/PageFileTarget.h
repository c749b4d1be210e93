#pragma once

#include "FileTarget.h"

#include <QIODevice>
#include <memory>

namespace zr {

class PageFileSet;

// Output with a file per page, OUT-1.png, OUT-2.png and so on (zero-padded to the page count), or
// OUT.png itself when the document has one page (PageFileSet). Each page is written as it comes;
// the set is put in place when the job ends.
class PageFileTarget : public FileTarget {
public:
    PageFileTarget(const QString& path, const PaperSetup& paper);
    ~PageFileTarget() override;

    void BeginDoc(const PrintJob& job) override;
    void AddPage(const TMetafile& page) override;
    void EndDoc() override;

protected:
    const PrintJob& Job() const { return job_; }
    // Writes one page to device; returns false with *error set when it cannot.
    virtual bool WritePage(const TMetafile& page, QIODevice& device, QString* error) = 0;

private:
    PrintJob job_;
    std::unique_ptr<PageFileSet> pages_; // of the open job
};

} // namespace zr
