#pragma once

#include <QFile>

namespace zr {

// A file of an output being written beside the output, so that an earlier file of the name
// stays as it was, and put in place, under the output's name or another, only when whole. Where
// the system allows it, the file has no name until it is placed (linked into place as a whole),
// so that nothing is left behind even when the process is killed; otherwise, and once it is
// closed unplaced, it has a temporary name (TemporaryFiles) and is renamed into place. It goes
// when it is dropped unplaced. A new file gets the permissions of any new file (QTemporaryFile
// would make them private to the owner); writes are unbuffered, so that a full disk fails the
// write itself with its reason. Failures raise Exception naming the output, which is also the
// name the file gives as its own.
class PendingFile : public QFile {
public:
    explicit PendingFile(const QString& output);
    ~PendingFile() override;

    QString fileName() const override { return output_; }

    void Write(QByteArrayView bytes);
    // Writes what is buffered, and with toDisk waits until it is on the disk.
    void Flush(bool toDisk = false);
    // Flush, and closes the file, which then has its temporary name.
    void Close(bool toDisk = false);
    // Puts the file in place as name, a symbolic link followed, with the mode and group of an
    // earlier file there (OutputFile::KeepGroup); onto another file system by a copy.
    void PlaceAs(const QString& name);

private:
    bool OpenUnnamed();
    void OpenNamed();
    // Links the unnamed file as name; false where something has the name or it cannot be linked.
    bool Link(const QString& name);
    void GiveTemporaryName();
    void CopyToNamed();
    void RenameInto(const QString& destination, const QString& name);

    QString output_;
    QString temporary_; // empty while the file has no name
    bool placed_ = false;
};

} // namespace zr
