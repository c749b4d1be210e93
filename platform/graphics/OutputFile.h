#pragma once

#include <QSaveFile>
#include <memory>

namespace zr {

// An output file written in one piece: the file appears, or replaces an earlier one, only
// when Commit succeeds; a replaced file's mode and, where the user may set it, its group stay. A
// path that is a symbolic link writes the file it points to. Failures raise Exception naming the
// file, with the system's reason ("No space left on device").
class OutputFile {
public:
    static std::unique_ptr<QSaveFile> Open(const QString& path);
    static void Commit(QSaveFile& file);

    // "-" names standard output, which OpenDocument opens as it stands.
    static bool IsStandardOutput(const QString& path) { return path == u"-"; }
    // Open, or standard output for "-"; CommitDocument commits the file or flushes the output.
    static std::unique_ptr<QFileDevice> OpenDocument(const QString& path);
    static void CommitDocument(QFileDevice& file, const QString& path);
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
    // Gives the open file that is to replace destination the group of destination, where the
    // user may set it (a member of that group); otherwise it keeps the user's group.
    static void KeepGroup(const QFileDevice& replacement, const QString& destination);

    // Raises the write error of the file with the reason given.
    [[noreturn]] static void Fail(const QString& path, const QString& reason);
};

} // namespace zr
