// Draws the grouped workload straight onto a QPdfWriter, running one child query per parent
// record as SQL text with the parent's id in it, the way the report engine does: the
// yardstick for the grouped report.
//     bench_qt_direct_grouped DB.sqlite OUT.pdf

#include "KundlistaPages.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

using namespace zr::bench;

namespace {

constexpr double RowsEndMm = 260, OrderMm = 30, LineMm = 40, QtyRightMm = 120;

QString Money(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return QString::fromLatin1(text);
}

QSqlQuery Run(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        std::fprintf(stderr, "query failed: %s\n", qPrintable(query.lastError().text()));
        std::exit(2);
    }
    return query;
}

} // namespace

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
    writer.setTitle("grouped");
    QPainter painter(&writer);
    const double pxPerMm = 600 / 25.4;
    QFont font8("Arial"), font10("Arial");
    font8.setPointSizeF(8);
    font10.setPointSizeF(10);
    const QFontMetricsF metrics8(font8, &writer), metrics10(font10, &writer);

    auto text = [&](const QString& s, double xMm, double yMm, bool right) {
        const double x = xMm * pxPerMm - (right ? metrics10.horizontalAdvance(s) : 0);
        painter.drawText(QPointF(x, yMm * pxPerMm + metrics10.ascent()), s);
    };
    int pages = 1;
    double y = FirstRowMm;
    auto frame = [&] {
        painter.setFont(font8);
        const QString number = QStringLiteral("Sid: %1").arg(pages);
        painter.drawText(
            QPointF(FrameRightMm * pxPerMm, PageNumberYMm * pxPerMm + metrics8.ascent()), number);
        painter.setFont(font10);
        text("Kund", NameMm, HeaderYMm, false);
        text("Saldo", FrameRightMm, HeaderYMm, true);
    };
    // One row: its texts, then the next page when the row filled this one.
    auto row = [&](std::initializer_list<std::pair<QString, double>> left,
                   std::initializer_list<std::pair<QString, double>> right) {
        for (const auto& [s, x] : left)
            text(s, x, y, false);
        for (const auto& [s, x] : right)
            text(s, x, y, true);
        y += RowStepMm;
        if (y >= RowsEndMm) {
            writer.newPage();
            ++pages;
            y = FirstRowMm;
            frame();
        }
    };
    double rssAtQuarter = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "grouped");
        db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        if (!db.open()) {
            std::fprintf(stderr, "cannot open %s\n", argv[1]);
            return 2;
        }
        frame();
        double grandTotal = 0;
        QSqlQuery customers = Run(db, "SELECT Id, Name FROM Customer ORDER BY Id");
        while (customers.next()) {
            row({{customers.value(1).toString(), NameMm}}, {});
            double customerSum = 0;
            QSqlQuery orders =
                Run(db, "SELECT Id, OrderDate, Total FROM Orders WHERE CustomerId = " +
                            customers.value(0).toString() + " ORDER BY Id");
            while (orders.next()) {
                row({{orders.value(1).toString(), OrderMm}},
                    {{Money(orders.value(2).toDouble()), FrameRightMm}});
                double orderSum = 0;
                QSqlQuery lines =
                    Run(db, "SELECT Article, Qty, Amount FROM OrderLine WHERE OrderId = " +
                                orders.value(0).toString() + " ORDER BY Id");
                while (lines.next()) {
                    const double amount = lines.value(2).toDouble();
                    orderSum += amount;
                    row({{lines.value(0).toString(), LineMm}},
                        {{lines.value(1).toString(), QtyRightMm}, {Money(amount), FrameRightMm}});
                }
                row({{"Summa", LineMm}}, {{Money(orderSum), FrameRightMm}});
                customerSum += orderSum;
            }
            row({{"Kundsumma", NameMm}}, {{Money(customerSum), FrameRightMm}});
            grandTotal += customerSum;
            if (pages == 909 && rssAtQuarter == 0)
                rssAtQuarter = MemoryMb("VmRSS:");
        }
        row({{"Totalsumma", NameMm}}, {{Money(grandTotal), FrameRightMm}});
    }
    QSqlDatabase::removeDatabase("grouped");
    painter.end();
    std::printf("qt_direct_grouped: %d pages in %.3f s; RSS %.1f MB at page 909, %.1f MB at the "
                "end, peak %.1f MB\n",
                pages, timer.elapsed() / 1000.0, rssAtQuarter, MemoryMb("VmRSS:"),
                MemoryMb("VmHWM:"));
    return 0;
}
