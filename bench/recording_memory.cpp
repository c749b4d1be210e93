// Memory of recorded pages: records PAGES pages (2,273 by default) of the kundlista layout,
// about 91 short texts a page, through TPreviewPrinter at 600 dpi, and reports the heap they
// keep per page and in all, and the recording time.

#include "platform/graphics/FileTarget.h"
#include "platform/graphics/TPrinter.h"
#include "preview/PrevPrinter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void RecordPage(zr::TPreviewPrinter& printer, int page) {
    zr::TKelMetaFileCanvas& canvas = printer.Canvas();
    const int mm = 600 * 10 / 254; // device pixels per 10 mm at 600 dpi, near enough
    canvas.Font().Style.Bold = true;
    canvas.TextOut(2 * mm, 3 * mm, QStringLiteral("KUNDLISTA"));
    canvas.TextOut(15 * mm, 1 * mm, QStringLiteral("Sida %1").arg(page));
    canvas.Font().Style.Bold = false;
    for (int row = 0; row < 44; ++row) {
        const int y = 4 * mm + row * mm / 2;
        const int id = page * 44 + row;
        canvas.TextOut(2 * mm, y, QStringLiteral("Customer %1").arg(id));
        const QString balance = QString::number((id * 7919 % 1000000) / 100.0, 'f', 2);
        canvas.TextOut(18 * mm - canvas.TextWidth(balance), y, balance);
    }
    canvas.Font().Size = 8;
    canvas.TextOut(2 * mm, 27 * mm, QStringLiteral("Utskriven av zreport"));
    canvas.Font().Size = 10;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int pages = argc > 1 ? std::atoi(argv[1]) : 2273;
    zr::TPrinter::Global().SetTarget(zr::FileTarget::ForFile(QStringLiteral("unused.pdf")));

    zr::TPreviewPrinter printer;
    printer.BeginDoc(); // warms the shaper and fonts before measuring
    RecordPage(printer, 0);
    printer.EndDoc();

    const size_t before = HeapInUse();
    QElapsedTimer timer;
    timer.start();
    printer.BeginDoc();
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            printer.NewPage();
        RecordPage(printer, page);
    }
    printer.EndDoc();
    const double seconds = timer.elapsed() / 1000.0;
    const size_t recorded = HeapInUse();

    size_t texts = 0;
    for (int i = 0; i < printer.PageCount(); ++i)
        texts += printer.Pages(i).Ops.size();
    const int count = printer.PageCount();
    printer.BeginDoc(); // drops the pages; what the heap gives back is what they kept
    const double pagesBytes = double(recorded) - double(HeapInUse());
    const double allBytes = double(recorded) - double(before);

    std::printf("pages %d, texts a page %.1f\n", count, double(texts) / count);
    std::printf("recorded pages: %.1f KB a page, %.1f MB in all\n", pagesBytes / count / 1024.0,
                pagesBytes / (1024.0 * 1024.0));
    std::printf("with the shaping cache: %.1f MB\n", allBytes / (1024.0 * 1024.0));
    std::printf("recording: %.3f s\n", seconds);
    return 0;
}
