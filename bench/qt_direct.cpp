// Draws the kundlista pages straight onto a QPdfWriter: the yardstick for our own PDF writer.
//     bench_qt_direct DB.sqlite OUT.pdf

#include "KundlistaPages.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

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

    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle("kundlista");
    QPainter painter(&writer);
    const double pxPerMm = 600 / 25.4;
    QFont font8("Arial"), font10("Arial");
    font8.setPointSizeF(8);
    font10.setPointSizeF(10);
    const QFontMetricsF metrics8(font8, &writer), metrics10(font10, &writer);

    auto text = [&](const QString& s, double xMm, double yMm, const QFontMetricsF& m, bool right) {
        const double x = xMm * pxPerMm - (right ? m.horizontalAdvance(s) : 0);
        painter.drawText(QPointF(x, yMm * pxPerMm + m.ascent()), s);
    };
    double rssAtQuarter = 0;
    const int pages =
        ForEachKundlistaPage(argv[1], [&](int page, const std::vector<KundlistaRow>& rows) {
            if (page > 1)
                writer.newPage();
            painter.setFont(font8);
            text(QStringLiteral("Sid: %1").arg(page), FrameRightMm, PageNumberYMm, metrics8, false);
            painter.setFont(font10);
            text("Kund", NameMm, HeaderYMm, metrics10, false);
            text("Saldo", FrameRightMm, HeaderYMm, metrics10, true);
            double y = FirstRowMm;
            for (const KundlistaRow& row : rows) {
                text(row.Name, NameMm, y, metrics10, false);
                text(row.Balance, FrameRightMm, y, metrics10, true);
                y += RowStepMm;
            }
            if (page == 569)
                rssAtQuarter = MemoryMb("VmRSS:");
        });
    painter.end();
    std::printf("qt_direct: %d pages in %.3f s; RSS %.1f MB at page 569, %.1f MB at the end, "
                "peak %.1f MB\n",
                pages, timer.elapsed() / 1000.0, rssAtQuarter, MemoryMb("VmRSS:"),
                MemoryMb("VmHWM:"));
    return 0;
}
