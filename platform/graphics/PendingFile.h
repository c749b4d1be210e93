#pragma once

#include <QFile>

namespace zr {

// A file of an output being written: made beside the output under a temporary name
// (TemporaryFiles), so that an earlier file of the name stays as it was, and renamed into
// place, under the output's name or another, only when whole. It goes when it is dropped
// unplaced. A new file gets the permissions of any new file (QTemporaryFile would make them
// private to the owner); writes are unbuffered, so that a full disk fails the write itself
// with its reason. Failures raise Exception naming the output, which is also the name the file
// gives as its own.
class PendingFile : public QFile {
public:
    explicit PendingFile(const QString& output);
    ~PendingFile() override;

    QString fileName() const override { return output_; }

    void Write(QByteArrayView bytes);
    // Writes what is buffered, and with toDisk waits until it is on the disk; then closes.
    void Close(bool toDisk = false);
    // Puts the file in place as name, a symbolic link followed, with the mode and group of an
    // earlier file there (OutputFile::KeepGroup); onto another file system by a copy.
    void PlaceAs(const QString& name);

private:
    QString output_;
    QString temporary_;
    bool placed_ = false;
};

} // namespace zr
