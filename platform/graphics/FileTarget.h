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

    // Finishes the document and puts it in place, unless held.
    void EndDoc() final;

    // For an owner that learns only after the job whether its run succeeded: EndDoc then
    // finishes the document beside the output and leaves it there for PlaceDocument or
    // PlacePartial.
    void HoldDocument() { held_ = true; }
    // Puts the finished document in place, and removes the partial file or set of the output's
    // name that an earlier failed run left (OutputFile::PartialPath).
    void PlaceDocument();
    // After a failed run the output stays as it was, and the pages that reached the target go
    // beside it under its partial path, the job finished first where it is still open.
    // Returns the names written: none without pages, and none for standard output.
    QStringList PlacePartial();
    // Removes the partial file or set of the output's name that an earlier failed run left
    // (none for standard output): after a success, or a failure that wrote no pages, so that
    // no earlier run's pages are taken for this run's.
    void RemovePartial() const;

protected:
    // Raises Exception "No print job is open" naming the file.
    [[noreturn]] void FailWithoutJob() const;

    // The document of the open job written whole beside the output, without a job raising
    // FailWithoutJob; once finished, nothing more.
    virtual void Finish() = 0;
    // The pages of the job written, or under way; 0 without a job.
    virtual int JobPages() const = 0;
    // Puts the finished document in place as path, and returns the names written.
    virtual QStringList Place(const QString& path) = 0;
    // Removes a document of the target's kind written as path.
    virtual void Remove(const QString& path) const;

private:
    QString path_;
    PaperSetup paper_;
    bool held_ = false;
};

} // namespace zr
