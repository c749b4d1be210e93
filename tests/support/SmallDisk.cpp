/*
 * Mounts a tmpfs over a temporary folder with external commands, and fills it or remounts it
 * read-only on request.
 */
#include "SmallDisk.h"

#include "TestSupport.h"

#include <QFile>

namespace zr::test {

SmallDisk::SmallDisk(int kilobytes) {
    if (!folder_.isValid() || !HaveProgram(QStringLiteral("mount")))
        return;
    int exitCode = -1;
    RunProgram(
        QStringLiteral("mount"),
        {"-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kilobytes), "tmpfs", folder_.path()},
        &exitCode);
    mounted_ = exitCode == 0;
}

SmallDisk::~SmallDisk() {
    // Runs before folder_ is destroyed, so unmounting is tried before the folder's removal.
    if (mounted_)
        RunProgram(QStringLiteral("umount"), {folder_.path()});
}

void SmallDisk::Fill(int leaveKilobytes) const {
    QFile filler(FilePath(QStringLiteral("filler")));
    // Without a buffer, write itself meets the full disk, and the short or failed write ends the
    // loop.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    if (leaveKilobytes > 0)
        filler.resize(filler.size() - 1024 * leaveKilobytes);
}

bool SmallDisk::MakeReadOnly() const {
    int exitCode = -1;
    RunProgram(QStringLiteral("mount"), {"-o", "remount,ro", folder_.path()}, &exitCode);
    return exitCode == 0;
}

} // namespace zr::test
