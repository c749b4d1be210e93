// Draws the grouped workload straight onto a QPdfWriter, running one child query per parent
// record as SQL text with the parent's id in it, the way the report engine does: the
// yardstick for the grouped report.
//     bench_qt_direct_grouped DB.sqlite OUT.pdf

#include "KundlistaPages.h"
#include "PdfBenchmark.h"
#include "QtPdfCanvas.h"

#include <functional>

using namespace zr::bench;

namespace {

constexpr double RowsEndMm = 260, OrderMm = 30, LineMm = 40, QtyRightMm = 120;

// Two decimals whatever the value: 1234.5 gives 1234.50. A text beyond 31 characters is cut off by
// snprintf rather than written past the buffer.
QString Money(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return QString::fromLatin1(text);
}

} // namespace

int main(int argc, char** argv) {
    const PdfBenchmark bench(argc, argv);
    QtPdfCanvas canvas(bench.Output, "grouped");
    const auto text = std::bind_front(&QtPdfCanvas::Text, &canvas);
    int pages = 1;
    double y = FirstRowMm;
    // One row: its texts, then the next page when the row filled this one.
    auto row = [&](std::initializer_list<std::pair<QString, double>> left,
                   std::initializer_list<std::pair<QString, double>> right) {
        for (const auto& [s, x] : left)
            text(s, x, y, 10, false);
        for (const auto& [s, x] : right)
            text(s, x, y, 10, true);
        y += RowStepMm;
        // Tested after the step down, so y is below RowsEndMm whenever a row starts and the row
        // itself needs no check.
        if (y >= RowsEndMm) {
            canvas.NewPage();
            ++pages;
            y = FirstRowMm;
            DrawKundlistaFrame(pages, text);
        }
    };
    double rssAtQuarter = 0;
    {
        const QSqlDatabase db = OpenSqliteOrExit("grouped", bench.Database);
        // The frame of page 1 is drawn here; those of the later pages come from row as it breaks
        // the page.
        DrawKundlistaFrame(pages, text);
        double grandTotal = 0;
        QSqlQuery customers = RunOrExit(db, "SELECT Id, Name FROM Customer ORDER BY Id");
        while (customers.next()) {
            row({{customers.value(1).toString(), NameMm}}, {});
            double customerSum = 0;
            // Each level has a query object of its own, so customers stays on its record while the
            // orders and their lines are read.
            QSqlQuery orders =
                RunOrExit(db, "SELECT Id, OrderDate, Total FROM Orders WHERE CustomerId = " +
                                  customers.value(0).toString() + " ORDER BY Id");
            while (orders.next()) {
                row({{orders.value(1).toString(), OrderMm}},
                    {{Money(orders.value(2).toDouble()), FrameRightMm}});
                // The sums are built from the line amounts; the Total column of the order is
                // printed but not added. Lines of 10.00 and 2.50 print a Summa of 12.50, and 12.50
                // goes on to the customer's sum and from there to the grand total.
                double orderSum = 0;
                QSqlQuery lines =
                    RunOrExit(db, "SELECT Article, Qty, Amount FROM OrderLine WHERE OrderId = " +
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
            // Looked at once per customer, after its sum row: the first customer to end on page
            // 909 sets the figure, and the test for 0 keeps later ones on that page from replacing
            // it. It stays 0 when no customer ends there.
            if (pages == 909 && rssAtQuarter == 0)
                rssAtQuarter = MemoryMb("VmRSS:");
        }
        row({{"Totalsumma", NameMm}}, {{Money(grandTotal), FrameRightMm}});
    }
    // Qt wants no query or database handle left when a connection is removed, and warns that it is
    // still in use otherwise. The block above exists to end their lifetimes first.
    QSqlDatabase::removeDatabase("grouped");
    canvas.End();
    std::printf("qt_direct_grouped: %d pages in %.3f s; RSS %.1f MB at page 909, %.1f MB at the "
                "end, peak %.1f MB\n",
                pages, bench.Timer.elapsed() / 1000.0, rssAtQuarter, MemoryMb("VmRSS:"),
                MemoryMb("VmHWM:"));
    return 0;
}
