#include "PendingFile.h"

#include "../TemporaryFiles.h"
#include "OutputFile.h"

#include <QFileInfo>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace zr {

namespace {

std::filesystem::path FileSystemPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Copies a file to another file system, where it cannot be renamed to.
void CopyInto(const QString& from, const QString& destination) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        OutputFile::Fail(destination, source.errorString());
    PendingFile copy(destination);
    while (!source.atEnd()) {
        const QByteArray piece = source.read(1 << 20);
        if (piece.isEmpty())
            OutputFile::Fail(destination, source.errorString());
        copy.Write(piece);
    }
    copy.PlaceAs(destination);
}

} // namespace

PendingFile::PendingFile(const QString& output) : output_(output) {
    OutputFile::CheckIsFile(output);
    const TemporaryFiles::Hold hold;
    temporary_ = TemporaryFiles::NewName(output);
    setFileName(temporary_);
    if (!open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        OutputFile::Fail(output, errorString());
    TemporaryFiles::Add(temporary_);
}

PendingFile::~PendingFile() {
    if (placed_)
        return;
    close();
    const TemporaryFiles::Hold hold;
    QFile::remove(temporary_);
    TemporaryFiles::Forget(temporary_);
}

void PendingFile::Write(QByteArrayView bytes) {
    OutputFile::Write(*this, bytes, output_);
}

void PendingFile::Close(bool toDisk) {
    if (!isOpen())
        return;
    if (!flush())
        OutputFile::Fail(output_, errorString());
#ifdef Q_OS_UNIX
    if (toDisk && fsync(handle()) != 0)
        OutputFile::Fail(output_, QString::fromLocal8Bit(std::strerror(errno)));
#else
    Q_UNUSED(toDisk);
#endif
    close();
}

void PendingFile::PlaceAs(const QString& name) {
    Close();
    OutputFile::CheckIsFile(name);
    const QString destination = OutputFile::LinkTarget(name);
    if (QFileInfo::exists(destination)) {
        QFile::setPermissions(temporary_, QFile::permissions(destination));
        if (QFile file(temporary_); file.open(QIODevice::ReadOnly))
            OutputFile::KeepGroup(file, destination);
    }
    const TemporaryFiles::Hold hold;
    std::error_code error;
    std::filesystem::rename(FileSystemPath(temporary_), FileSystemPath(destination), error);
    if (error == std::errc::cross_device_link) {
        CopyInto(temporary_, destination);
        QFile::remove(temporary_);
    } else if (error) {
        OutputFile::Fail(name, QString::fromLocal8Bit(error.message()));
    }
    TemporaryFiles::Forget(temporary_);
    placed_ = true;
}

} // namespace zr
