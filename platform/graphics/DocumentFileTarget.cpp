/*
 * Hands over the job's file for placing, which ends the job.
 */
#include "DocumentFileTarget.h"

#include "DocumentFile.h"

namespace zr {

DocumentFileTarget::~DocumentFileTarget() = default;

QStringList DocumentFileTarget::Place(const QString& path) {
    if (!file_)
        FailWithoutJob();
    // Taken out of file_ first, so JobPages() is 0 afterwards even if PlaceAs throws.
    const std::unique_ptr<DocumentFile> file = std::move(file_);
    file->PlaceAs(path);
    return {path};
}

} // namespace zr
