#pragma once

#include "FileTarget.h"

#include <memory>

namespace zr {

class DocumentFile;

// A document written as one file (PDF, JSON): the job's file beside the output, until it is
// put in place, and the pages the job has sent.
class DocumentFileTarget : public FileTarget {
public:
    using FileTarget::FileTarget;
    ~DocumentFileTarget() override;

protected:
    int JobPages() const override { return file_ ? pages_ : 0; }
    QStringList Place(const QString& path) override;

    std::unique_ptr<DocumentFile> file_; // of the job, until placed
    int pages_ = 0;
};

} // namespace zr
