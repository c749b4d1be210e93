// Draws the kundlista pages straight onto a QPdfWriter: the yardstick for our own PDF writer.
//     bench_qt_direct DB.sqlite OUT.pdf

#include "KundlistaPages.h"
#include "QtPdfCanvas.h"

#include <QGuiApplication>
#include <functional>

using namespace zr::bench;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DB.sqlite OUT.pdf\n", argv[0]);
        return 2;
    }
    QElapsedTimer timer;
    timer.start();

    QtPdfCanvas canvas(QString::fromLocal8Bit(argv[2]), "kundlista");
    const auto text = std::bind_front(&QtPdfCanvas::Text, &canvas);
    double rssAtQuarter = 0;
    const int pages =
        ForEachKundlistaPage(argv[1], [&](int page, const std::vector<KundlistaRow>& rows) {
            if (page > 1)
                canvas.NewPage();
            DrawKundlistaPage(page, rows, text);
            if (page == 569)
                rssAtQuarter = MemoryMb("VmRSS:");
        });
    canvas.End();
    std::printf("qt_direct: %d pages in %.3f s; RSS %.1f MB at page 569, %.1f MB at the end, "
                "peak %.1f MB\n",
                pages, timer.elapsed() / 1000.0, rssAtQuarter, MemoryMb("VmRSS:"),
                MemoryMb("VmHWM:"));
    return 0;
}
