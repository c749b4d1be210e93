#pragma once

// The kundlista workload of ../shared/bench/WORKLOADS.md, shared by the PDF benchmarks: the
// rows read with QSqlQuery, handed over a page of 44 at a time, the page geometry and the
// texts of a page.

#include "BenchDatabase.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace zr::bench {

constexpr int RowsPerPage = 44;
constexpr double FrameRightMm = 180, NameMm = 20, PageNumberYMm = 10, HeaderYMm = 30;
constexpr double FirstRowMm = 40, RowStepMm = 5;

struct KundlistaRow {
    QString Name;
    QString Balance; // %.2f in the C locale
};

// Calls drawPage(pageNumber, rows) for every page of rows of the database, in order.
template <typename DrawPage>
int ForEachKundlistaPage(const QString& databasePath, DrawPage drawPage) {
    int pages = 0;
    {
        const QSqlDatabase db = OpenSqliteOrExit("kundlista", databasePath);
        QSqlQuery query = RunOrExit(db, "SELECT Name, Balance FROM Customer ORDER BY Id");
        std::vector<KundlistaRow> rows;
        rows.reserve(RowsPerPage);
        char balance[32];
        while (query.next()) {
            std::snprintf(balance, sizeof balance, "%.2f", query.value(1).toDouble());
            rows.push_back({query.value(0).toString(), QString::fromLatin1(balance)});
            if (rows.size() == RowsPerPage) {
                drawPage(++pages, rows);
                rows.clear();
            }
        }
        if (!rows.empty())
            drawPage(++pages, rows);
    }
    QSqlDatabase::removeDatabase("kundlista");
    return pages;
}

// The texts of a page go through text(s, xMm, yMm, pointSize, rightAligned), in drawing order.

// The frame of every page: its number in 8 point, the column headings in 10 point.
template <typename Text> void DrawKundlistaFrame(int pageNumber, Text text) {
    text(QStringLiteral("Sid: %1").arg(pageNumber), FrameRightMm, PageNumberYMm, 8, false);
    text("Kund", NameMm, HeaderYMm, 10, false);
    text("Saldo", FrameRightMm, HeaderYMm, 10, true);
}

// A whole page: the frame, then a line a row with the name and the balance ending at the frame.
template <typename Text>
void DrawKundlistaPage(int pageNumber, const std::vector<KundlistaRow>& rows, Text text) {
    DrawKundlistaFrame(pageNumber, text);
    double y = FirstRowMm;
    for (const KundlistaRow& row : rows) {
        text(row.Name, NameMm, y, 10, false);
        text(row.Balance, FrameRightMm, y, 10, true);
        y += RowStepMm;
    }
}

// Resident and peak memory of this process in MB, from /proc.
inline double MemoryMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atof(line.c_str() + std::char_traits<char>::length(field)) / 1024.0;
    return 0;
}

} // namespace zr::bench
