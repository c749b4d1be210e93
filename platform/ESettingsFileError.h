#pragma once

#include "Exception.h"

namespace zr {

// The settings store's file cannot be used. The cause says why, so that a window can say it
// in its own language; Message() is the platform's text.
class ESettingsFileError : public Exception {
public:
    enum class TCause {
        // The name is no regular file: nothing was read or written.
        IsFolder,
        IsDevice,
        IsFifo,
        IsSocket,
        IsNoRegularFile,
        // The file cannot be read or parsed: nothing was read or written.
        Unreadable,
        // A write failed, the old file as it was; why, as far as a look at the file and its
        // folder tells (Folder() names the folder where it is the folder's fault).
        FileReadOnly,
        FolderIsNoFolder,
        FolderReadOnly,
        DiskFull,
        WriteFailed,
    };

    ESettingsFileError(const QString& message, TCause cause, const QString& filePath,
                       const QString& folder = {})
        : Exception(message), cause_(cause), filePath_(filePath), folder_(folder) {}
    TCause Cause() const { return cause_; }
    const QString& FilePath() const { return filePath_; }
    const QString& Folder() const { return folder_; }

private:
    TCause cause_;
    QString filePath_;
    QString folder_;
};

} // namespace zr
