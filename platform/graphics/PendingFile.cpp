#include "PendingFile.h"

#include "../TemporaryFiles.h"
#include "OutputFile.h"

#include <QFileInfo>
#include <atomic>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zr {

namespace {

std::filesystem::path FileSystemPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

QString SystemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Whether the files of this process go without a name until placed: placing one links it by
// its path under /proc, and a system that refuses the link once refuses it for the others.
std::atomic<bool>& Unnamed() {
    static std::atomic<bool> unnamed = access("/proc/self/fd", X_OK) == 0;
    return unnamed;
}

// Writes the bytes of source, from its start, to copy; failures name output.
void CopyBytes(QFile& source, PendingFile& copy, const QString& output) {
    if (!source.seek(0))
        OutputFile::Fail(output, source.errorString());
    while (!source.atEnd()) {
        const QByteArray piece = source.read(1 << 20);
        if (piece.isEmpty())
            OutputFile::Fail(output, source.errorString());
        copy.Write(piece);
    }
}

// Copies a file to another file system, where it cannot be renamed to.
void CopyInto(const QString& from, const QString& destination) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        OutputFile::Fail(destination, source.errorString());
    PendingFile copy(destination);
    CopyBytes(source, copy, destination);
    copy.PlaceAs(destination);
}

} // namespace

PendingFile::PendingFile(const QString& output) : output_(output) {
    // What has the output's name is checked where the file is placed: nothing is written
    // there before.
    if (!OpenUnnamed())
        OpenNamed();
}

PendingFile::~PendingFile() {
    if (placed_)
        return;
    close();
    if (temporary_.isEmpty())
        return; // an unnamed file goes with its last handle
    const TemporaryFiles::Hold hold;
    QFile::remove(temporary_);
    TemporaryFiles::Forget(temporary_);
}

bool PendingFile::OpenUnnamed() {
#ifdef O_TMPFILE
    if (!Unnamed())
        return false;
    // Made in the folder without a name: no name is looked up or added there until the file
    // is placed, which keeps the folder's lock free for the other writers of a batch.
    const QByteArray folder = QFile::encodeName(QFileInfo(output_).path());
    // Readable too, for the copy that CopyToNamed makes where the link is refused.
    const int handle = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (handle < 0)
        return false; // a file system or system without unnamed files
    if (!open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    return true;
#else
    return false;
#endif
}

void PendingFile::OpenNamed() {
    const TemporaryFiles::Hold hold;
    temporary_ = TemporaryFiles::NewName(output_);
    setFileName(temporary_);
    if (!open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        OutputFile::Fail(output_, errorString());
    TemporaryFiles::Add(temporary_);
}

void PendingFile::Write(QByteArrayView bytes) {
    OutputFile::Write(*this, bytes, output_);
}

void PendingFile::Flush(bool toDisk) {
    if (!isOpen())
        return;
    if (!flush())
        OutputFile::Fail(output_, errorString());
#ifdef Q_OS_UNIX
    if (toDisk && fsync(handle()) != 0)
        OutputFile::Fail(output_, SystemReason());
#else
    Q_UNUSED(toDisk);
#endif
}

void PendingFile::Close(bool toDisk) {
    if (!isOpen())
        return;
    Flush(toDisk);
    if (temporary_.isEmpty())
        GiveTemporaryName();
    close();
}

bool PendingFile::Link(const QString& name) {
#ifdef Q_OS_UNIX
    // The handle's path under /proc: linking a handle itself needs a privilege.
    const QByteArray from = "/proc/self/fd/" + QByteArray::number(handle());
    return linkat(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(name).constData(),
                  AT_SYMLINK_FOLLOW) == 0;
#else
    Q_UNUSED(name);
    return false;
#endif
}

void PendingFile::GiveTemporaryName() {
    const TemporaryFiles::Hold hold;
    const QString name = TemporaryFiles::NewName(output_);
    if (!Link(name)) {
        CopyToNamed();
        return;
    }
    temporary_ = name;
    TemporaryFiles::Add(temporary_);
}

void PendingFile::CopyToNamed() {
#ifdef Q_OS_UNIX
    // The system refuses to link the file (a security profile, a file system that links
    // nothing): its bytes go to a file with a temporary name, and the later files of the
    // process are made with one.
    Unnamed() = false;
    QFile source;
    const int readable = ::dup(handle());
    if (readable < 0 || !source.open(readable, QIODevice::ReadOnly, AutoCloseHandle))
        OutputFile::Fail(output_, SystemReason());
    close();
    OpenNamed();
    CopyBytes(source, *this, output_);
#endif
}

void PendingFile::PlaceAs(const QString& name) {
    if (isOpen() && temporary_.isEmpty()) {
        Flush();
        // Where nothing has the name, no link is followed and nothing is replaced: the link
        // alone puts the file in place, with no look-up of the name before it.
        const TemporaryFiles::Hold hold;
        if (Link(name)) {
            close();
            placed_ = true;
            return;
        }
    }
    OutputFile::CheckIsFile(name);
    const QString destination = OutputFile::LinkTarget(name);
    Close();
    RenameInto(destination, name);
}

void PendingFile::RenameInto(const QString& destination, const QString& name) {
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
