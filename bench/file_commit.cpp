// What writing an output file in one piece costs on its own: COUNT new files of BYTES bytes
// each written as a document's file is (PendingFile: a file beside the output without a name,
// on the disk before it is linked into place), against the same files written in place with
// QFile. Each round writes new names, as a batch does.
//     bench_file_commit FOLDER [COUNT] [BYTES]    # 5,000 files of 20,000 bytes by default
#include "platform/graphics/PendingFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

double Seconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_file_commit FOLDER [COUNT] [BYTES]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const int count = argc > 2 ? std::atoi(argv[2]) : 5000;
    const QByteArray bytes(argc > 3 ? std::atoi(argv[3]) : 20000, 'x');
    if (!folder.exists() || count < 1) {
        std::fprintf(stderr, "the folder must exist and COUNT be at least 1\n");
        return 2;
    }
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            const QString path =
                folder.filePath(QStringLiteral("whole-%1-%2.pdf").arg(round).arg(i));
            zr::PendingFile file(path);
            file.Write(bytes);
            file.Flush(/*toDisk=*/true);
            file.PlaceAs(path);
        }
        const double whole = Seconds(timer);
        timer.restart();
        for (int i = 0; i < count; ++i) {
            QFile file(folder.filePath(QStringLiteral("plain-%1-%2.pdf").arg(round).arg(i)));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(bytes) != bytes.size())
                return 1;
        }
        const double plain = Seconds(timer);
        std::printf("%d files of %lld bytes: in one piece %.1f us a file, in place %.1f us a "
                    "file, the commit %.1f us\n",
                    count, static_cast<long long>(bytes.size()), whole / count * 1e6,
                    plain / count * 1e6, (whole - plain) / count * 1e6);
    }
    return 0;
}
