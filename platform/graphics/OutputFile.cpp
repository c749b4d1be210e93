#include "OutputFile.h"

#include "../Exception.h"

namespace zr {

std::unique_ptr<QSaveFile> OutputFile::Open(const QString& path) {
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        Fail(*file, file->errorString());
    return file;
}

void OutputFile::Commit(QSaveFile& file) {
    if (!file.commit())
        Fail(file, file.errorString());
}

void OutputFile::Fail(const QSaveFile& file, const QString& reason) {
    throw Exception(QStringLiteral("Cannot write \"%1\": %2").arg(file.fileName(), reason));
}

} // namespace zr
