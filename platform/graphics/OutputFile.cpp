#include "OutputFile.h"

#include "../Exception.h"
#include "../WriteAll.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <filesystem>
#include <unistd.h>

namespace zr {

std::unique_ptr<QSaveFile> OutputFile::Open(const QString& path) {
    CheckIsFile(path);
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        Fail(path, file->errorString());
    return file;
}

void OutputFile::Commit(QSaveFile& file) {
    // QSaveFile::commit misses a failure of the last buffered write (a full disk) and would
    // put a cut file in place as a success; flushing first sees it.
    if (!file.flush() || !file.commit())
        Fail(file.fileName(), file.errorString());
}

std::unique_ptr<QFileDevice> OutputFile::OpenDocument(const QString& path) {
    if (!IsStandardOutput(path))
        return Open(path);
    auto output = std::make_unique<QFile>();
    if (!output->open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        Fail(path, output->errorString());
    return output;
}

void OutputFile::CommitDocument(QFileDevice& file, const QString& path) {
    if (auto* saveFile = qobject_cast<QSaveFile*>(&file)) {
        Commit(*saveFile);
        return;
    }
    if (!file.flush())
        Fail(path, file.errorString());
}

void OutputFile::Write(QFileDevice& file, QByteArrayView bytes, const QString& path) {
    if (!WriteAll(file, bytes.data(), bytes.size()))
        Fail(path, file.errorString());
}

void OutputFile::CheckIsFile(const QString& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::status(fs::path(path.toStdU16String()), error).type();
    switch (type) {
    case fs::file_type::not_found:
    case fs::file_type::regular:
        return;
    case fs::file_type::directory:
        Fail(path, QCoreApplication::translate("TPrinter", "it is a folder, not a file"));
    case fs::file_type::block:
    case fs::file_type::character:
        Fail(path, QCoreApplication::translate("TPrinter", "it is a device, not a file"));
    case fs::file_type::fifo:
        Fail(path,
             QCoreApplication::translate("TPrinter", "it is a FIFO (named pipe), not a file"));
    case fs::file_type::socket:
        Fail(path, QCoreApplication::translate("TPrinter", "it is a socket, not a file"));
    default:
        if (error)
            Fail(path, QString::fromLocal8Bit(error.message()));
        Fail(path, QCoreApplication::translate("TPrinter", "it is not a regular file"));
    }
}

void OutputFile::CheckFolder(const QString& path) {
    const QFileInfo folder(QFileInfo(LinkTarget(path)).path());
    if (!folder.exists())
        Fail(path, QCoreApplication::translate("TPrinter", "the folder \"%1\" does not exist")
                       .arg(folder.filePath()));
    if (!folder.isDir())
        Fail(path, QStringLiteral("\"%1\" is not a folder").arg(folder.filePath()));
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

void OutputFile::Fail(const QString& path, const QString& reason) {
    throw Exception(
        QCoreApplication::translate("TPrinter", "Cannot write \"%1\": %2").arg(path, reason));
}

} // namespace zr
