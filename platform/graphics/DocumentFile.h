#pragma once

#include <QFile>
#include <memory>

namespace zr {

class PendingFile;

// The one file of a PDF or JSON document: a PendingFile beside the output, or standard output
// for "-". Failures raise Exception naming the output.
class DocumentFile {
public:
    explicit DocumentFile(const QString& path); // removes leftovers of the output (TemporaryFiles)
    ~DocumentFile();

    QFileDevice& Device() { return *file_; }
    void Write(QByteArrayView bytes);
    // The document is whole: the file is written to the disk, standard output flushed.
    void Finish();
    // Puts the finished file in place as name (standard output has nothing to place).
    void PlaceAs(const QString& name);

private:
    QString path_;
    std::unique_ptr<QFile> file_;    // the pending file, or standard output
    PendingFile* pending_ = nullptr; // file_ when it is the pending file
};

} // namespace zr
