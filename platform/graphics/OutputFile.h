#pragma once

#include <QFileDevice>

namespace zr {

// The rules for the files an output writes (PendingFile writes them): what may be written,
// where a file goes, and where a failed run keeps its pages. A replaced file's mode and, where
// the user may set it, its group stay. A path that is a symbolic link writes the file it points
// to. Failures raise Exception naming the file, with the system's reason ("No space left on
// device").
class OutputFile {
public:
    // "-" names standard output, which is written as it stands.
    static bool IsStandardOutput(const QString& path) { return path == u"-"; }
    // Writes all of bytes to file, or raises naming path with the system's reason.
    static void Write(QFileDevice& file, QByteArrayView bytes, const QString& path);

    // Raises Exception when path, its links followed, names a folder, a device, a FIFO or a
    // socket: writing there would replace it or block. A path that names nothing is fine.
    static void CheckIsFile(const QString& path);
    // Raises Exception when the folder a file of path goes into is missing, is no folder or
    // cannot be written to.
    static void CheckFolder(const QString& path);
    // The file that a write to path writes: path with its symbolic links followed.
    static QString LinkTarget(const QString& path);
    // Where a run that fails keeps the pages it printed, beside its output, which stays as
    // it was: NAME.partial.EXT (a set of page files numbers it, NAME.partial-1.png, ...).
    static QString PartialPath(const QString& path);
    // Gives the open file that is to replace destination the group of destination, where the
    // user may set it (a member of that group); otherwise it keeps the user's group.
    static void KeepGroup(const QFileDevice& replacement, const QString& destination);

    // Raises the write error of the file with the reason given.
    [[noreturn]] static void Fail(const QString& path, const QString& reason);
};

} // namespace zr
