/*
 * Walks each folder with its subfolders and hands the bytes of every file to the body, all in one
 * process, so a body that aborts ends the whole replay.
 */
#include "CorpusReplay.h"

#include <QDirIterator>
#include <QFile>
#include <cstdio>

namespace zr::fuzz {

int ReplayCorpus(int argc, char** argv, FuzzBody body) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>...\n", argv[0]);
        return 2;
    }
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        QDirIterator it(QString::fromLocal8Bit(argv[i]), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            body(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                 std::size_t(bytes.size()));
            ++files;
        }
    }
    std::printf("%d corpus files replayed\n", files);
    // Finding no file counts as a failure, so that a wrong or empty folder does not pass as a good
    // run.
    return files > 0 ? 0 : 1;
}

} // namespace zr::fuzz
