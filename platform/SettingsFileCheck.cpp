/*
 * Guards a settings file at two moments: before it is opened, and after a write to it has failed.
 * Both paths first sort out by kind whatever is neither a regular file nor missing, which ends in
 * an exception before any content is read. The failed write is then explained from the file
 * outward, through its nearest existing folder to the disk, and the first cause found is thrown.
 */
#include "SettingsFileCheck.h"

#include "ESettingsFileError.h"
#include "FileKind.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringDecoder>
#include <algorithm>

namespace zr {

namespace {

using TCause = ESettingsFileError::TCause;

// Less room than one block on the file's disk counts as a full disk.
constexpr qint64 kFullDiskBytes = 4096;

[[noreturn]] void FailNoFile(const QString& path, TCause cause) {
    throw ESettingsFileError(
        QCoreApplication::translate("TRegIniFile", "The settings file \"%1\" is no regular file")
            .arg(path),
        cause, path);
}

// A missing file passes, as it may still be created. The failing cases need no break because the
// functions they call never return.
void CheckKind(const QString& path) {
    switch (FileKindOf(path)) {
    case TFileKind::Missing:
    case TFileKind::Regular:
        return;
    case TFileKind::Folder:
        FailNoFile(path, TCause::IsFolder);
    case TFileKind::Device:
        FailNoFile(path, TCause::IsDevice);
    case TFileKind::Fifo:
        FailNoFile(path, TCause::IsFifo);
    case TFileKind::Socket:
        FailNoFile(path, TCause::IsSocket);
    case TFileKind::Other:
        FailNoFile(path, TCause::IsNoRegularFile);
    case TFileKind::Unknown:
        FailSettingsFileRead(path);
    }
}

// Text is UTF-8 without control characters other than tab and line ends.
bool IsText(const QByteArray& bytes) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters
    // without the cast, so "ö" (C3 B6) would be refused.
    const bool control = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7f;
    });
    if (control)
        return false;
    QStringDecoder decoder(QStringConverter::Utf8);
    // Only the decoder's error state matters, but the conversion has to run to set it.
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

[[noreturn]] void FailWrite(const QString& path, TCause cause, const QString& folder = {}) {
    throw ESettingsFileError(
        QCoreApplication::translate("TRegIniFile", "Failed to write the settings file \"%1\"")
            .arg(path),
        cause, path, folder);
}

} // namespace

void FailSettingsFileRead(const QString& path) {
    throw ESettingsFileError(
        QCoreApplication::translate("TRegIniFile", "The settings file \"%1\" cannot be read")
            .arg(path),
        TCause::Unreadable, path);
}

void CheckSettingsFileToOpen(const QString& path) {
    CheckKind(path);
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    // An empty file passes, having neither control characters nor decoding errors.
    if (!file.open(QIODevice::ReadOnly) || !IsText(file.readAll()))
        FailSettingsFileRead(path);
}

void FailSettingsFileWrite(const QString& path) {
    CheckKind(path);
    // The save goes beside the file a link names; missing folders are made on the way.
    const QFileInfo file(QFileInfo::exists(path) ? QFileInfo(path).canonicalFilePath() : path);
    if (file.exists() && !file.isWritable())
        FailWrite(path, TCause::FileReadOnly);
    QFileInfo folder(file.absolutePath());
    // Climbs to the nearest existing ancestor: for /a/b/c.ini with only /a present, /a is
    // examined. If /a is itself a file, the climb stops there and the next check reports it.
    while (!folder.exists() && !folder.isRoot())
        folder.setFile(folder.absolutePath());
    if (!folder.isDir())
        FailWrite(path, TCause::FolderIsNoFolder, folder.filePath());
    if (!folder.isWritable())
        FailWrite(path, TCause::FolderReadOnly, folder.filePath());
    if (QStorageInfo(folder.filePath()).bytesAvailable() < kFullDiskBytes)
        FailWrite(path, TCause::DiskFull);
    // Nothing above explained the failure, so the general cause is given.
    FailWrite(path, TCause::WriteFailed);
}

} // namespace zr
