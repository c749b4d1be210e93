#pragma once

#include <QSaveFile>
#include <memory>

namespace zr {

// An output file written in one piece: the file appears, or replaces an earlier one, only
// when Commit succeeds. Failures raise Exception naming the file.
class OutputFile {
public:
    static std::unique_ptr<QSaveFile> Open(const QString& path);
    static void Commit(QSaveFile& file);
    // Raises the write error of file with the reason given.
    [[noreturn]] static void Fail(const QSaveFile& file, const QString& reason);
};

} // namespace zr
