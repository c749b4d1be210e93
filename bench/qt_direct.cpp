// Draws the kundlista pages straight onto a QPdfWriter: the yardstick for our own PDF writer.
//     bench_qt_direct DB.sqlite OUT.pdf

#include "KundlistaPages.h"
#include "PdfBenchmark.h"
#include "QtPdfCanvas.h"

#include <functional>

using namespace zr::bench;

int main(int argc, char** argv) {
    const PdfBenchmark bench(argc, argv);
    QtPdfCanvas canvas(bench.Output, "kundlista");
    // Binding the canvas gives the page code a plain function to call for each text.
    const auto text = std::bind_front(&QtPdfCanvas::Text, &canvas);
    double rssAtQuarter = 0;
    const int pages =
        ForEachKundlistaPage(bench.Database, [&](int page, const std::vector<KundlistaRow>& rows) {
            // The canvas starts out with its first page, so a break comes before each page but
            // that one.
            if (page > 1)
                canvas.NewPage();
            DrawKundlistaPage(page, rows, text);
            // Read while pages are still being drawn, to set against the figure taken after End; a
            // run of fewer than 569 pages leaves it at 0.
            if (page == 569)
                rssAtQuarter = MemoryMb("VmRSS:");
        });
    canvas.End();
    std::printf("qt_direct: %d pages in %.3f s; RSS %.1f MB at page 569, %.1f MB at the end, "
                "peak %.1f MB\n",
                pages, bench.Timer.elapsed() / 1000.0, rssAtQuarter, MemoryMb("VmRSS:"),
                MemoryMb("VmHWM:"));
    return 0;
}
