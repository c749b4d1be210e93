#pragma once

#include "FileTarget.h"

#include <QIODevice>
#include <vector>

namespace zr {

// Output with a file per page, OUT-1.png, OUT-2.png and so on, or OUT.png itself when the
// document has one page. The pages are kept until the job ends, when the names are known.
class PageFileTarget : public FileTarget {
public:
    using FileTarget::FileTarget;

    void BeginDoc(const PrintJob& job) override;
    void AddPage(const TMetafile& page) override;
    void EndDoc() override;

    // The file names of a document of count pages.
    static QStringList PageFileNames(const QString& path, int count);

protected:
    const PrintJob& Job() const { return job_; }
    // Writes one page to device; returns false with *error set when it cannot.
    virtual bool WritePage(const TMetafile& page, QIODevice& device, QString* error) = 0;

private:
    PrintJob job_;
    std::vector<TMetafile> pages_;
};

} // namespace zr
