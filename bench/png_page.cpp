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

double Median(std::vector<double> times) {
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

    // Fonts and glyphs are loaded on the first page.
    PngFileTarget::Picture(MetafilePainter::Shape(pages[0]), size, dpi);
    const ShapedPage blank{metrics, {}};
    std::vector<double> white, shape, picture, encode;
    double bytes = 0;
    for (const TMetafile& page : pages) {
        double start = ThreadCpuMs();
        PngFileTarget::Picture(blank, size, dpi);
        white.push_back(ThreadCpuMs() - start);
        start = ThreadCpuMs();
        const ShapedPage shaped = MetafilePainter::Shape(page);
        shape.push_back(ThreadCpuMs() - start);
        start = ThreadCpuMs();
        const QImage image = PngFileTarget::Picture(shaped, size, dpi);
        picture.push_back(ThreadCpuMs() - start);
        start = ThreadCpuMs();
        bytes += EncodePng(image).size();
        encode.push_back(ThreadCpuMs() - start);
    }

    std::printf("%d kundlista pages, %d x %d pixels at %d dpi; median CPU ms a page:\n", count,
                size.width(), size.height(), dpi);
    std::printf("  shape %.2f, white paper %.2f, drawn (with the paper) %.2f, encode %.2f; "
                "all %.2f\n",
                Median(shape), Median(white), Median(picture), Median(encode),
                Median(shape) + Median(picture) + Median(encode));
    std::printf("  %.0f KB a file\n", bytes / count / 1024);
    return 0;
}
