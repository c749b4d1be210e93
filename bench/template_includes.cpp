// Loads templates whose includes fan out: a section that includes a file of 999 include lines,
// each naming a file of short lines. The first set (40 KB of files, 15 million lines after
// the includes) stops at the template limit; the second (899,100 lines) loads. Reports the
// time of each load and the peak resident memory.
//     bench_template_includes

#include "KundlistaPages.h"
#include "engine/ZRPrinterData.h"
#include "platform/Exception.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace zr;

namespace {

void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// A template whose "mall" includes fan.txt: 999 includes of lines.txt, which holds lineCount
// lines of one character.
void Load(const QTemporaryDir& dir, int lineCount) {
    Write(dir.filePath("fan.txt"), QByteArray("DATAFILE=lines.txt\n").repeated(999));
    Write(dir.filePath("lines.txt"), QByteArray("x\n").repeated(lineCount));
    Write(dir.filePath("report.ini"), "[mall]\nDATAFILE=fan.txt\n");
    TZRPrinterData job(nullptr, nullptr, nullptr);
    QElapsedTimer timer;
    timer.start();
    QString outcome;
    try {
        job.LoadTemplate(dir.filePath("report.ini"));
        outcome = QStringLiteral("%1 lines").arg(job.MallSection.Count());
    } catch (const Exception& e) {
        outcome = e.Message();
    }
    std::printf("%d-line includes: %.3f s, peak %.0f MB: %s\n", lineCount, timer.elapsed() / 1000.0,
                bench::MemoryMb("VmHWM:"), qPrintable(outcome));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QTemporaryDir dir;
    Load(dir, 15000);
    Load(dir, 900);
    return 0;
}
