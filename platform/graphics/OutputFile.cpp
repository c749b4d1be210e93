#include "OutputFile.h"

#include "../Exception.h"
#include "../WriteAll.h"

#include <QFileInfo>
#include <filesystem>

namespace zr {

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
        Fail(path, QStringLiteral("it is a folder, not a file"));
    case fs::file_type::block:
    case fs::file_type::character:
        Fail(path, QStringLiteral("it is a device, not a file"));
    case fs::file_type::fifo:
        Fail(path, QStringLiteral("it is a FIFO (named pipe), not a file"));
    case fs::file_type::socket:
        Fail(path, QStringLiteral("it is a socket, not a file"));
    default:
        if (error)
            Fail(path, QString::fromLocal8Bit(error.message()));
        Fail(path, QStringLiteral("it is not a regular file"));
    }
}

void OutputFile::CheckFolder(const QString& path) {
    const QFileInfo folder(QFileInfo(LinkTarget(path)).path());
    if (!folder.exists())
        Fail(path, QStringLiteral("the folder \"%1\" does not exist").arg(folder.filePath()));
    if (!folder.isDir())
        Fail(path, QStringLiteral("\"%1\" is not a folder").arg(folder.filePath()));
    if (!folder.isWritable())
        Fail(path, QStringLiteral("the folder \"%1\" cannot be written to").arg(folder.filePath()));
}

QString OutputFile::LinkTarget(const QString& path) {
    // As QSaveFile does; a loop of links stays a link, which the write then refuses.
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

QString OutputFile::PartialPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return path + QStringLiteral(".partial");
    return path.chopped(suffix.size() + 1) + QStringLiteral(".partial.") + suffix;
}

void OutputFile::Fail(const QString& path, const QString& reason) {
    throw Exception(QStringLiteral("Cannot write \"%1\": %2").arg(path, reason));
}

} // namespace zr
