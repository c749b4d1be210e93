/*
 * Sends a document's bytes either to a pending file beside the output or to standard output,
 * chosen once in the constructor. For standard output pending_ stays null, and Finish and PlaceAs
 * branch on that.
 */
#include "DocumentFile.h"

#include "../TemporaryFiles.h"
#include "OutputFile.h"
#include "PendingFile.h"

#include <unistd.h>

namespace zr {

DocumentFile::DocumentFile(const QString& path) : path_(path) {
    if (OutputFile::IsStandardOutput(path)) {
        file_ = std::make_unique<QFile>();
        if (!file_->open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            OutputFile::Fail(path, file_->errorString());
        return;
    }
    TemporaryFiles::RemoveLeftovers(path);
    auto pending = std::make_unique<PendingFile>(path);
    // Borrowed, not owned: file_ takes over the same object next and keeps it alive as long as
    // pending_ is used.
    pending_ = pending.get();
    file_ = std::move(pending);
}

DocumentFile::~DocumentFile() = default;

void DocumentFile::Write(QByteArrayView bytes) {
    OutputFile::Write(*file_, bytes, path_);
}

void DocumentFile::Finish() {
    if (pending_)
        pending_->Flush(true);
    else if (!file_->flush())
        OutputFile::Fail(path_, file_->errorString());
}

void DocumentFile::PlaceAs(const QString& name) {
    if (pending_)
        pending_->PlaceAs(name);
}

} // namespace zr
