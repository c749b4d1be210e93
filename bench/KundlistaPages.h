#pragma once

// The kundlista workload of ../shared/bench/WORKLOADS.md, shared by the PDF benchmarks: the
// rows read with QSqlQuery, handed over a page of 44 at a time, and the page geometry.

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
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
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "kundlista");
        db.setDatabaseName(databasePath);
        if (!db.open()) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(databasePath));
            std::exit(2);
        }
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec("SELECT Name, Balance FROM Customer ORDER BY Id")) {
            std::fprintf(stderr, "query failed: %s\n", qPrintable(query.lastError().text()));
            std::exit(2);
        }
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
