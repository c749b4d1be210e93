// Records the kundlista pages as display lists (texts placed with the shaper's widths) and
// writes them with our PDF writer, page by page.
//     bench_pdf_writer DB.sqlite OUT.pdf

#include "KundlistaPages.h"
#include "PdfBenchmark.h"
#include "platform/pdf/PdfWriter.h"
#include "platform/pdf/TextShaper.h"

#include <QFile>
#include <cmath>

using namespace zr;
using namespace zr::bench;

namespace {

// Turns each page of rows into a list of text operations and hands it to the PDF writer before the
// next page is read. One TMetafile serves for the pages in turn: DrawKundlistaPage calls the text
// lambda, which appends to it, and AddPage takes it from there. Time spent in the writer is summed
// apart from the total, which also covers reading and recording.
constexpr int Ppi = 600;

// Rounds to the nearest pixel: 180 mm is 4251.97 and becomes 4252.
int Px(double mm) {
    return int(std::lround(mm * Ppi / 25.4));
}

// Shared, so that the text operations point to one font per size.
std::shared_ptr<const TFont> Arial(int size) {
    auto font = std::make_shared<TFont>();
    font->Name = "Arial";
    font->Size = size;
    font->PixelsPerInch = Ppi;
    return font;
}

} // namespace

int main(int argc, char** argv) {
    const PdfBenchmark bench(argc, argv);
    QElapsedTimer writing;
    qint64 writeNs = 0;

    QFile out(bench.Output);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(bench.Output));
        return 2;
    }
    pdf::PdfWriter writer(out, {"kundlista"});
    TextShaper& shaper = TextShaper::Instance();
    const auto font8 = Arial(8), font10 = Arial(10);
    TMetafile page;
    // A4 at 600 pixels per inch: 210 mm is 4960.6 pixels and 297 mm is 7015.7.
    page.Metrics = {Ppi, Ppi, 4960, 7016};

    auto text = [&](const QString& s, double xMm, double yMm, int pointSize, bool right) {
        const std::shared_ptr<const TFont>& font = pointSize == 8 ? font8 : font10;
        const int width = int(std::lround(shaper.TextWidth(*font, s)));
        // The same rounded width is subtracted here and stored in the operation, so a balance 300
        // wide starts at 3952 and ends exactly at 4252.
        const int x = Px(xMm) - (right ? width : 0);
        page.Ops.push_back(TTextOp{x, Px(yMm), width, s, font});
    };
    double rssAtQuarter = 0;
    const int pages = ForEachKundlistaPage(bench.Database,
                                           [&](int number, const std::vector<KundlistaRow>& rows) {
                                               // Without this a page would repeat the texts of the
                                               // pages before it.
                                               page.Ops.clear();
                                               DrawKundlistaPage(number, rows, text);
                                               writing.start();
                                               writer.AddPage(page);
                                               writeNs += writing.nsecsElapsed();
                                               // With 24,992 rows or fewer there are at most 568
                                               // pages, and the figure stays 0.
                                               if (number == 569)
                                                   rssAtQuarter = MemoryMb("VmRSS:");
                                           });
    // Finishing and closing the file count as writer time too.
    writing.start();
    writer.Finish();
    out.close();
    writeNs += writing.nsecsElapsed();
    std::printf("pdf_writer: %d pages in %.3f s (writer %.3f s); RSS %.1f MB at page 569, "
                "%.1f MB at the end, peak %.1f MB\n",
                pages, bench.Timer.elapsed() / 1000.0, writeNs / 1e9, rssAtQuarter,
                MemoryMb("VmRSS:"), MemoryMb("VmHWM:"));
    return 0;
}
