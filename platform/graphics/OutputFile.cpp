/*
 * Checks and helpers for files about to be written, with no state of their own: each call works
 * from its arguments, and the failures they report leave through Fail as an exception. CheckIsFile
 * and CheckFolder judge a path before a write. KeepGroup needs the replacement still open and the
 * old file still in place, so it has to run before the rename onto the name LinkTarget gives.
 */
#include "OutputFile.h"

#include "../Exception.h"
#include "../FileKind.h"
#include "../WriteAll.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace zr {

void OutputFile::Write(QFileDevice& file, QByteArrayView bytes, const QString& path) {
    if (!WriteAll(file, bytes.data(), bytes.size()))
        Fail(path, file.errorString());
}

void OutputFile::CheckIsFile(const QString& path) {
    QString reason;
    // The cases need no break because Fail never returns; a missing name passes, since there is
    // nothing there to replace.
    switch (FileKindOf(path, &reason)) {
    case TFileKind::Missing:
    case TFileKind::Regular:
        return;
    case TFileKind::Folder:
        Fail(path, QCoreApplication::translate("TPrinter", "it is a folder, not a file"));
    case TFileKind::Device:
        Fail(path, QCoreApplication::translate("TPrinter", "it is a device, not a file"));
    case TFileKind::Fifo:
        Fail(path,
             QCoreApplication::translate("TPrinter", "it is a FIFO (named pipe), not a file"));
    case TFileKind::Socket:
        Fail(path, QCoreApplication::translate("TPrinter", "it is a socket, not a file"));
    case TFileKind::Other:
        Fail(path, QCoreApplication::translate("TPrinter", "it is not a regular file"));
    case TFileKind::Unknown:
        Fail(path, reason);
    }
}

void OutputFile::CheckFolder(const QString& path) {
    // The folder checked is that of the link's target, where the file ends up; a bare name such as
    // out.pdf gives the current folder.
    const QFileInfo folder(QFileInfo(LinkTarget(path)).path());
    if (!folder.exists())
        Fail(path, QCoreApplication::translate("TPrinter", "the folder \"%1\" does not exist")
                       .arg(folder.filePath()));
    if (!folder.isDir())
        Fail(path, QCoreApplication::translate("TPrinter", "\"%1\" is not a folder")
                       .arg(folder.filePath()));
    if (!folder.isWritable())
        Fail(path, QCoreApplication::translate("TPrinter", "the folder \"%1\" cannot be written to")
                       .arg(folder.filePath()));
}

QString OutputFile::LinkTarget(const QString& path) {
    // As QSaveFile does; a loop of links stays a link, which the write then refuses.
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

QString OutputFile::PartialPath(const QString& path) {
    // Just the last extension counts: out.tar.gz loses three characters, gz and its dot, and
    // becomes out.tar.partial.gz.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return path + QStringLiteral(".partial");
    return path.chopped(suffix.size() + 1) + QStringLiteral(".partial.") + suffix;
}

void OutputFile::KeepGroup(const QFileDevice& replacement, const QString& destination) {
    struct stat existing {};
    struct stat own {};
    // Best effort: with no old file to read, or with equal groups, nothing changes and nothing is
    // raised. The uid of -1 below leaves the owner as it is.
    if (stat(QFile::encodeName(destination).constData(), &existing) != 0 ||
        fstat(replacement.handle(), &own) != 0 || own.st_gid == existing.st_gid)
        return;
    // Refused unless the user belongs to the group: the file then keeps the user's group.
    [[maybe_unused]] const int refused = fchown(replacement.handle(), uid_t(-1), existing.st_gid);
}

void OutputFile::Fail(const QString& path, const QString& reason) {
    // Both values go in with one arg call, so a path that itself contains %2 is not filled in with
    // the reason.
    throw Exception(
        QCoreApplication::translate("TPrinter", "Cannot write \"%1\": %2").arg(path, reason));
}

} // namespace zr
