// Painting in the preview window: the kundlista report (bench/kundlista.ini) is run with
// preview on against DATABASE; its page box is painted again and again on an offscreen window
// at "Hel sida", 100 % and 400 %, on page 1 and on page 2,000, and the median time of a paint
// is reported. Also the time from the start of the run to the first page painted, against the
// same run written to a PDF file, and a find across all pages.
//
//     bench_preview_paint DATABASE [PAINTS]

#include "platform/FormatSettings.h"
#include "platform/graphics/FileTarget.h"
#include "platform/graphics/TPrinter.h"
#include "preview/PrevPrinter.h"
#include "preview/ui/PrevForm.h"
#include "print/zrprn.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QString Template() {
    return QStringLiteral(ZR_BENCH_DIR "/kundlista.ini");
}

// Runs the report; the preview, if on, is the given hook.
double RunReport(bool showPreview) {
    QElapsedTimer timer;
    timer.start();
    if (!zr::CreateDataAccess())
        std::exit(1);
    zr::PrintReportFile(Template(), QString(), 1, showPreview);
    zr::FreeDataAccess();
    return timer.nsecsElapsed() / 1e6;
}

double MedianPaintMs(zr::TPreviewForm& form, int paints) {
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < paints; ++i) {
        timer.start();
        form.PB1->repaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void MeasurePaints(zr::TPreviewPrinter& printer, int paints) {
    zr::TPreviewForm form;
    form.PreviewPrinter = &printer;
    form.setWindowState(Qt::WindowNoState);
    form.resize(1280, 1000);
    form.ScrollBox1Resize();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::exit(1);
    std::printf("pages %d\n", printer.PageCount());
    const struct {
        int entry;
        const char* name;
    } zooms[] = {{0, "Hel sida"}, {6, "100%"}, {11, "400%"}};
    for (const auto& zoom : zooms) {
        form.ZoomBox->setCurrentIndex(zoom.entry);
        form.ZoomBoxChange();
        for (int page : {0, 1999}) {
            if (page >= printer.PageCount())
                continue;
            form.ShowPage(page);
            QApplication::processEvents();
            std::printf("%-9s page %5d: %.2f ms a paint (median of %d)\n", zoom.name, page + 1,
                        MedianPaintMs(form, paints), paints);
        }
    }

    // Find across all pages: a digit is in every balance.
    QElapsedTimer timer;
    timer.start();
    form.FindEdit->setText(QStringLiteral("7"));
    const double findMs = timer.nsecsElapsed() / 1e6;
    std::printf("find \"7\": %zu hits in %.0f ms; a paint with its hits %.2f ms\n",
                form.Finder().Hits().size(), findMs, MedianPaintMs(form, paints));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_preview_paint DATABASE [PAINTS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int paints = argc > 2 ? std::atoi(argv[2]) : 100;
    QTemporaryDir folder;
    // Pages are laid out for a PDF file at 600 dpi, as zreport export does by default.
    zr::TPrinter::Global().SetTarget(
        zr::FileTarget::ForFile(folder.filePath(QStringLiteral("kundlista.pdf"))));
    zr::SetReportConnectionString(QStringLiteral("Provider=SQLite;Data Source=") +
                                  QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    zr::SetMessageHook([](const QString& message) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::exit(1);
    });

    // From the start of the run to its first page painted in the window, against the export.
    double firstPaint = 0;
    QElapsedTimer sinceStart;
    zr::TPreviewPrinter::SetPreviewHook([&](zr::TPreviewPrinter& printer) {
        zr::TPreviewForm form;
        form.PreviewPrinter = &printer;
        form.ScrollBox1Resize();
        form.show();
        form.PB1->repaint();
        firstPaint = sinceStart.nsecsElapsed() / 1e6;
    });
    RunReport(true); // warms the fonts and the database file
    const double exportMs = RunReport(false);
    sinceStart.start();
    RunReport(true);
    std::printf("export to PDF %.0f ms; preview to its first page painted %.0f ms (%.2f x)\n",
                exportMs, firstPaint, firstPaint / exportMs);

    zr::TPreviewPrinter::SetPreviewHook(
        [&](zr::TPreviewPrinter& printer) { MeasurePaints(printer, paints); });
    RunReport(true);
    return 0;
}
