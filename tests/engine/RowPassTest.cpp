#include "RecordedRun.h"

#include "engine/MarkedLines.h"
#include "engine/RowMarkers.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>
#include <limits>

namespace zr::test {
namespace {

// The rows of the first `customers` customers of the fixture.
struct CustomerList : RecordedRun {
    CustomerList() { ExecuteFile(QStringLiteral("customers.sql")); }
    void Print(int customers, const std::function<void(TZRPrinterData&)>& adjust = {}) {
        Run(QStringLiteral("rows.ini"), [&](TZRPrinterData& job) {
            job.SetParam(1, QString::number(customers));
            if (adjust)
                adjust(job);
        });
    }
};

TEST(RowMarkers, ReplaceAtMostTwoInAnyCase) {
    const struct {
        QString line;
        int row;
        QString replaced;
        int count;
    } cases[] = {
        {"LINE,20,#STARTROW#,180,#startrow#,1", 40, "LINE,20,40,180,40,1", 2},
        {"X,#STARTROW#,#STARTROW#,#STARTROW#", 40, "X,40,40,#STARTROW#", 2},
        {"TEXT,20,#StartRow#,10,,0", -7, "TEXT,20,-7,10,,0", 1},
        {"X,#STARTROW#", std::numeric_limits<int>::min(), "X,-2147483648", 1},
        {"TEXT,20,30,10,#STARTROW,0", 40, "TEXT,20,30,10,#STARTROW,0", 0},
        {"#STARTROW##startrow#", 5, "55", 2},
        {"#STARTROW#", 1234567, "1234567", 1},
        {"A#STARTROW#B#STARTROW#C", 255, "A255B255C", 2},
    };
    for (const auto& c : cases) {
        QString line = c.line;
        EXPECT_EQ(ReplaceRowMarker(line, StartRowMarker, c.row), c.count) << c.line.toStdString();
        EXPECT_EQ(line, c.replaced);
    }
}

// The kept lines give what replacing anew gives: for each row, for lines changed after they
// were kept, and beyond the lines it keeps at once.
TEST(RowMarkers, KeptLinesAreTheLinesReplacedAnew) {
    TMarkedLines kept;
    const auto check = [&](const QString& source, QLatin1StringView marker, int row) {
        QString fromKept = source, anew = source;
        const int count = kept.Replace(fromKept, marker, row);
        EXPECT_EQ(count, ReplaceRowMarker(anew, marker, row)) << source.toStdString();
        EXPECT_EQ(fromKept, anew) << source.toStdString() << " " << row;
    };
    QString line = QStringLiteral("TEXT,20,#STARTROW#,10,#CURRENTROW#,0");
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 40; row <= 60; row += 5) {
            check(line, StartRowMarker, row);
            check(line, CurrentRowMarker, row);
        }
    line[0] = u'X'; // the kept copy holds the old characters: this is another line
    check(line, StartRowMarker, 40);
    line.replace(QStringLiteral("#STARTROW#"), QStringLiteral("9"));
    check(line, StartRowMarker, 40);
    for (qsizetype i = 0; i < TLineCache<int>::Capacity + 10; ++i)
        check(QStringLiteral("LINE,%1,#STARTROW#").arg(i), StartRowMarker, int(i % 7));
    check(QStringLiteral("LINE,0,#STARTROW#"), StartRowMarker, 0);
}

TEST(RowPass, FortyFourRowsAPageUnderThePageSections) {
    CustomerList run;
    run.Print(100);
    ASSERT_EQ(run.PageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        const QStringList texts = run.Texts(page);
        EXPECT_TRUE(texts.contains(QStringLiteral("Sid: %1").arg(page + 1))) << page;
        EXPECT_TRUE(texts.contains("Kund")) << page;
        EXPECT_TRUE(texts.contains("Saldo")) << page;
    }
    const QStringList first = run.RowTexts(0);
    ASSERT_EQ(first.size(), 88);
    EXPECT_EQ(first.front(), "40:Kund 001");
    EXPECT_EQ(first.at(1), "40:-89.50");
    EXPECT_EQ(first.at(86), "255:Kund 044");
    EXPECT_EQ(run.RowTexts(1).front(), "40:Kund 045");
    EXPECT_EQ(run.RowTexts(2).front(), "40:Kund 089");
    // 12 rows on the last page, then the totals on the row below them.
    EXPECT_EQ(run.RowTexts(2).mid(24), QStringList({"100:Summa", "100:43025.00"}));
}

TEST(RowPass, ATextOfTwoLinesTakesTwoRows) {
    CustomerList run;
    run.Execute("UPDATE Customer SET Name = 'Rad 1#13Rad 2' WHERE Id = 2");
    run.Print(3);
    EXPECT_EQ(run.RowTexts(0),
              QStringList({"40:Kund 001", "40:-89.50", "45:Rad 1", "50:Rad 2", "45:-79.00",
                           "55:Kund 003", "55:-68.50", "60:Summa", "60:-237.00"}));
}

TEST(RowPass, WithoutMaxRowEveryRecordEndsItsPage) {
    CustomerList run;
    run.Print(3, [](TZRPrinterData& job) { job.MaxRow = 0; });
    ASSERT_EQ(run.PageCount(), 4);
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(run.RowTexts(page).front(), QStringLiteral("40:Kund 00%1").arg(page + 1));
        EXPECT_TRUE(run.Texts(page).contains("Kund"));
    }
    EXPECT_EQ(run.RowTexts(3), QStringList({"40:Summa", "40:-237.00"}));
    EXPECT_TRUE(run.Texts(3).contains("Sid: 4"));
}

TEST(RowPass, TheLastRecordFillingItsPageSendsTheTotalsToTheNext) {
    CustomerList run;
    run.Print(44);
    ASSERT_EQ(run.PageCount(), 2);
    EXPECT_EQ(run.RowTexts(0).back(), "255:" + QString::number(44 * 10.5 - 100, 'f', 2));
    EXPECT_EQ(run.RowTexts(1).front(), "40:Summa");
    EXPECT_TRUE(run.Texts(1).contains("Sid: 2"));
    EXPECT_TRUE(run.Texts(1).contains("Kund"));
}

// The marker makes the record take its row even where the item draws nothing.
TEST(RowPass, AZeroThatPrintsNothingStillTakesItsRow) {
    CustomerList run;
    run.Execute("UPDATE Customer SET Balance = 0 WHERE Id = 2");
    run.Print(3, [](TZRPrinterData& job) { job.RowDataSection.SetStrings(1, QString()); });
    EXPECT_EQ(run.RowTexts(0), QStringList({"40:-89.50", "50:-68.50", "55:Summa", "55:-158.00"}));
}

// A wrapped name that reaches MaxRow begins the page itself, with "mall" and "newpage" only;
// the record's later lines print from StartRow and its advance counts the lines still to come.
TEST(RowPass, AWrappedTextBeginsThePageInsideItsRecord) {
    CustomerList run;
    run.Execute("UPDATE Customer SET Name = 'Kundnummer Leverans Fakturor Betalning' "
                "WHERE Id = 3");
    run.Print(4, [](TZRPrinterData& job) {
        job.MaxRow = 60;
        job.RowDataSection.SetStrings(1, "WRAPTEXT,20,#STARTROW#,10,,25");
    });
    ASSERT_EQ(run.PageCount(), 2);
    EXPECT_EQ(run.RowTexts(0).mid(4), QStringList({"50:Kundnummer ", "55:Leverans "}));
    EXPECT_EQ(run.RowTexts(1), QStringList({"40:Fakturor ", "45:Betalning", "40:-68.50",
                                            "50:Kund 004", "50:-58.00", "55:Summa", "55:-295.00"}));
    EXPECT_EQ(run.Texts(1).front(), "Sid: 2");
    EXPECT_FALSE(run.Texts(1).contains("Saldo"));
}

// A row height of 0 or below never moves the position: the records print, and the rows
// begin no more pages than they have records; a huge one cannot overflow the position.
TEST(RowPass, RowHeightsThatDoNotMoveThePositionStayBounded) {
    const struct {
        int rowHeight;
        int maxRow;
        int pages;
        QString lastRow;
    } cases[] = {
        {0, 260, 1, "40:Summa"},
        {0, 0, 6, "40:Summa"},
        {-5, 260, 1, "15:Summa"},
        {std::numeric_limits<int>::max(), 260, 6, "40:Summa"},
    };
    for (const auto& c : cases) {
        CustomerList run;
        run.Print(5, [&](TZRPrinterData& job) {
            job.RowHeight = c.rowHeight;
            job.MaxRow = c.maxRow;
        });
        EXPECT_EQ(run.PageCount(), c.pages) << c.rowHeight << " " << c.maxRow;
        const QStringList last = run.RowTexts(run.PageCount() - 1, -1000);
        EXPECT_EQ(last.at(last.size() - 2), c.lastRow) << c.rowHeight << " " << c.maxRow;
    }
}

TEST(RowPass, AQueryTheDatabaseRefusesEndsTheRunKeepingThePages) {
    CustomerList run;
    EXPECT_THROW(run.Print(3,
                           [](TZRPrinterData& job) {
                               job.RowDataSection.SetStrings(0, "SELECT Name FROM NoSuchTable");
                           }),
                 EDatabaseError);
    EXPECT_EQ(run.PageCount(), 1);
    EXPECT_TRUE(run.Texts(0).contains("Kund"));
}

} // namespace
} // namespace zr::test
