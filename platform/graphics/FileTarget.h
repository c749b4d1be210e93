#pragma once

#include "FileOptions.h"
#include "PaperSetup.h"
#include "PrintTarget.h"

#include <memory>

namespace zr {

// An output file as a printer: pages are recorded for its paper and resolution, and a job
// writes the file (or a file per page) in one piece, so that an earlier good file stays until
// the new one is whole. A file holds one copy, whatever the job's copies.
class FileTarget : public PrintTarget {
public:
    FileTarget(const QString& path, const PaperSetup& paper) : path_(path), paper_(paper) {}

    // The target for the file's type by its extension (.pdf, .png, .svg or .json) or by
    // options.Format; "-" is standard output, for PDF or JSON. Raises Exception naming the
    // file for any other type, and for a path that names a folder, a device, a FIFO or a
    // socket, so that a run can be refused before it starts.
    static std::unique_ptr<FileTarget> ForFile(const QString& path, const PaperSetup& paper = {},
                                               const FileOptions& options = {});

    QString Name() const override { return path_; }
    const QString& Path() const { return path_; }
    const PaperSetup& Paper() const { return paper_; }
    TDeviceMetrics Metrics(TPrinterOrientation orientation) const override {
        return paper_.Metrics(orientation);
    }
    bool CanCopy() const override { return true; }

protected:
    // Raises Exception "No print job is open" naming the file.
    [[noreturn]] void FailWithoutJob() const;

private:
    QString path_;
    PaperSetup paper_;
};

} // namespace zr
