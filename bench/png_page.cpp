// Where the CPU of a PNG page goes: the first PAGES kundlista pages of DATABASE (50 by
// default) are recorded at 600 dpi on A4, then each is written as a PNG at DPI (150 by
// default) on this one thread, step by step, as PngFileTarget does on its worker threads:
// the texts shaped, white paper (a page without operations), the page drawn on it, and the
// picture encoded. Reports the median CPU time of each step (this thread's clock, so other
// load on the machine counts less) and the mean file size.
//
//     bench_png_page DATABASE [PAGES] [DPI]

#include "KundlistaPages.h"
#include "platform/graphics/MetafilePainter.h"
#include "platform/graphics/PaperSetup.h"
#include "platform/graphics/PngEncoder.h"
#include "platform/graphics/PngFileTarget.h"
#include "platform/graphics/TMetafileCanvas.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

using namespace zr;
using namespace zr::bench;

namespace {

constexpr int LayoutPpi = 600;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Median CPU milliseconds of step over the pages.
template <typename Step> double MedianMs(int pages, Step step) {
    std::vector<double> times;
    for (int page = 0; page < pages; ++page) {
        const double start = ThreadCpuMs();
        step(page);
        times.push_back(ThreadCpuMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

TMetafile RecordPage(const TDeviceMetrics& metrics, int number,
                     const std::vector<KundlistaRow>& rows) {
    TMetafile page;
    TMetafileCanvas canvas(page, metrics);
    canvas.Font().Name = QStringLiteral("Arial");
    canvas.Brush().Style = TBrushStyle::bsClear;
    DrawKundlistaPage(number, rows,
                      [&](const QString& text, double xMm, double yMm, int pointSize, bool right) {
                          canvas.Font().Size = pointSize;
                          const int x = int(std::lround(xMm * LayoutPpi / 25.4));
                          const int width = canvas.TextWidth(text);
                          canvas.TextOut(right ? x - width : x,
                                         int(std::lround(yMm * LayoutPpi / 25.4)), text, width);
                      });
    return page;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_png_page DATABASE [PAGES] [DPI]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int wanted = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    const int dpi = argc > 3 ? std::max(1, std::atoi(argv[3])) : 150;
    const PaperSetup paper{LayoutPpi, QPageSize(QPageSize::A4)};
    const TDeviceMetrics metrics = paper.Metrics(TPrinterOrientation::poPortrait);

    std::vector<TMetafile> pages;
    ForEachKundlistaPage(QString::fromLocal8Bit(argv[1]),
                         [&](int number, const std::vector<KundlistaRow>& rows) {
                             if (int(pages.size()) < wanted)
                                 pages.push_back(RecordPage(metrics, number, rows));
                         });
    const int count = int(pages.size());
    const QSize size(int(std::lround(metrics.PageWidth * double(dpi) / LayoutPpi)),
                     int(std::lround(metrics.PageHeight * double(dpi) / LayoutPpi)));

    std::vector<ShapedPage> shaped(pages.size());
    MetafilePainter::Shape(pages[0]); // loads the fonts
    const double shapeMs =
        MedianMs(count, [&](int page) { shaped[page] = MetafilePainter::Shape(pages[page]); });
    PngFileTarget::Picture(shaped[0], size, dpi); // loads the glyphs
    const ShapedPage blank{metrics, {}};
    const double paperMs = MedianMs(count, [&](int) { PngFileTarget::Picture(blank, size, dpi); });
    std::vector<QImage> pictures(pages.size());
    const double pictureMs = MedianMs(
        count, [&](int page) { pictures[page] = PngFileTarget::Picture(shaped[page], size, dpi); });
    double bytes = 0;
    const double encodeMs =
        MedianMs(count, [&](int page) { bytes += EncodePng(pictures[page]).size(); });

    std::printf("%d kundlista pages, %d x %d pixels at %d dpi; median CPU ms a page:\n", count,
                size.width(), size.height(), dpi);
    std::printf("  shape %.2f, white paper %.2f, drawn (with the paper) %.2f, encode %.2f; "
                "all %.2f\n",
                shapeMs, paperMs, pictureMs, encodeMs, shapeMs + pictureMs + encodeMs);
    std::printf("  %.0f KB a file\n", bytes / count / 1024);
    return 0;
}
