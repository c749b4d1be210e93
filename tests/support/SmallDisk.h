#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zr::test {

// A small tmpfs mounted on a temporary folder while the object lives, so that a test can
// fill a disk or make it read-only. Mounting needs root; Mounted() says whether it worked,
// and a test without it skips.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }
    // Takes up the room that is left but the kilobytes given, with a file of its own.
    void Fill(int leaveKilobytes = 0) const;
    bool MakeReadOnly() const;

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

} // namespace zr::test
