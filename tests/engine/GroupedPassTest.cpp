/*
 * Prints a report with three grouping levels and their totals, and compares the recorded texts,
 * each written as its row and its text, with groupedRows. OrdersReport fills the database when it
 * is constructed; Print then loads the template, lets the callback change the job and runs it.
 * Several tests change a single section, query or limit this way and derive what they expect from
 * groupedRows. Pages recorded before a failure can still be read, and two tests depend on that.
 */
#include "RecordedRun.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// grouped.ini over orders.sql: customer, order, line, order sum (the last article, summed
// quantities and amounts), customer sum and the grand total. The second customer has no
// orders: no order rows and no customer sum for it.
const QStringList groupedRows = {
    "40:Anna AB", "45:2024-01-05", "45:30.75",       "50:Skruv",      "50:3",
    "50:10.50",   "55:Mutter",     "55:4",           "55:20.25",      "60:Mutter",
    "60:7",       "60:30.75",      "65:2024-02-07",  "65:4.50",       "70:Bricka",
    "70:1",       "70:4.50",       "75:Bricka",      "75:1",          "75:4.50",
    "80:35.25",   "85:Bertil AB",  "90:Cesar AB",    "95:2024-03-09", "95:100.00",
    "100:Spik",   "100:20",        "100:100.00",     "105:Spik",      "105:20",
    "105:100.00", "110:100",       "115:Totalsumma", "115:135.25",
};

// The orders fixture, after the setup statements a database may need first.
struct OrdersReport : RecordedRun {
    explicit OrdersReport(const QString& connectionString = {}, const QString& setup = {})
        : RecordedRun(connectionString) {
        // Runs before the fixture so that the tables land in the schema the setup has selected.
        if (!setup.isEmpty())
            Execute(setup);
        ExecuteFile(QStringLiteral("orders.sql"));
    }
    void Print(const std::function<void(TZRPrinterData&)>& adjust = {}) {
        Run(QStringLiteral("grouped.ini"), adjust);
    }
};

TEST(GroupedPass, ThreeLevelsWithTheirTotals) {
    OrdersReport run;
    run.Print();
    ASSERT_EQ(run.PageCount(), 1);
    EXPECT_EQ(run.RowTexts(0), groupedRows);
    EXPECT_EQ(run.LeftOf(0, "Anna AB"), 20);
    EXPECT_EQ(run.LeftOf(0, "2024-01-05"), 30);
    EXPECT_EQ(run.LeftOf(0, "Skruv"), 40);
}

TEST(GroupedPass, NullsAddUpAsZeroAndTheLastTextStays) {
    OrdersReport run;
    // Adds a second line to Cesar's order. Its NULLs print as 0 and 0.00 and leave the sums at 20
    // and 100.00, but its article, being the last, replaces Spik in the order sum. The nine texts
    // compared are two lines and that sum, three texts each.
    run.Execute("INSERT INTO OrderLine(Id, OrderId, Article, Qty, Amount) "
                "VALUES (5, 30, 'Tom', NULL, NULL)");
    run.Print();
    const QStringList rows = run.RowTexts(0);
    const QStringList orderOfCesar = rows.mid(rows.indexOf("100:Spik"), 9);
    EXPECT_EQ(orderOfCesar, QStringList({"100:Spik", "100:20", "100:100.00", "105:Tom", "105:0",
                                         "105:0.00", "110:Tom", "110:20", "110:100.00"}));
}

TEST(GroupedPass, ATotalsQueryWithoutRecordsPrintsNoBlockAndTakesNoRow) {
    OrdersReport run;
    run.Print([](TZRPrinterData& job) {
        // String 0 of the section is its query. Three orders lose a sum of three texts, hence 9
        // fewer, and each sum also gives up its row of 5, so the grand total moves from 115 to
        // 100.
        job.RowTotal3Section.SetStrings(0,
                                        "SELECT Article, Qty, Amount FROM OrderLine WHERE 0 = 1");
    });
    const QStringList rows = run.RowTexts(0);
    EXPECT_EQ(rows.size(), groupedRows.size() - 9);
    EXPECT_EQ(rows.mid(rows.size() - 3), QStringList({"95:100", "100:Totalsumma", "100:135.25"}));
}

TEST(GroupedPass, PageBreaksPrintOnlyMallAndNewpage) {
    OrdersReport run;
    // The 16 rows from 40 to 115 split into 6, 6 and 4, so the last page ends at row 55. A page
    // that starts in the middle of a group goes on with the next row and does not repeat the
    // customer or order.
    run.Print([](TZRPrinterData& job) { job.MaxRow = 70; });
    // Six rows a page: 40 to 65.
    ASSERT_EQ(run.PageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        const QStringList texts = run.Texts(page);
        EXPECT_EQ(texts.mid(0, 3),
                  QStringList({QStringLiteral("Sid: %1").arg(page + 1), "Kund", "Belopp"}));
    }
    EXPECT_EQ(run.RowTexts(0).back(), "65:4.50");
    EXPECT_EQ(run.RowTexts(1).front(), "40:Bricka");
    EXPECT_EQ(run.RowTexts(2).front(), "40:Spik");
    EXPECT_EQ(run.RowTexts(2).back(), "55:135.25");
}

TEST(GroupedPass, RowsOfLevelTwoWithoutLevelOnePrintNothing) {
    OrdersReport run;
    // The levels below depend on records of level 1, so the orders, the lines and even the grand
    // total disappear; just the page sections remain.
    run.Print([](TZRPrinterData& job) { job.Row1Section.Clear(); });
    ASSERT_EQ(run.PageCount(), 1);
    EXPECT_EQ(run.RowTexts(0), QStringList());
    EXPECT_EQ(run.Texts(0), QStringList({"Sid: 1", "Kund", "Belopp"}));
}

TEST(GroupedPass, AMissingLevelQueryFailsClearly) {
    OrdersReport run;
    try {
        // The query is missed when the run goes down from the first customer to its orders, so
        // that customer's row is already on the page.
        run.Print([](TZRPrinterData& job) { job.LevelQueries[2].reset(); });
        FAIL() << "the run went through";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "The query of grouping level 2 could not be created");
    }
    ASSERT_EQ(run.PageCount(), 1);
    EXPECT_EQ(run.RowTexts(0), QStringList({"40:Anna AB"}));
}

TEST(GroupedPass, ATotalsColumnThatIsNoNumberFailsNamingIt) {
    OrdersReport run;
    // SQLite keeps a text it cannot convert in an INTEGER column, which lets 'tio' reach the
    // summing.
    run.Execute("CREATE TABLE Bad(Label VARCHAR(10), Amount INTEGER);"
                "INSERT INTO Bad VALUES ('x', 'tio')");
    try {
        run.Print([](TZRPrinterData& job) {
            job.RowTotal1Section.SetStrings(0, "SELECT Label, Amount FROM Bad");
        });
        FAIL() << "the run went through";
    } catch (const EConvertError& error) {
        EXPECT_TRUE(error.Message().contains("Column 2 (Amount)")) << error.Message().toStdString();
        EXPECT_TRUE(error.Message().contains("tio")) << error.Message().toStdString();
    }
    // The whole last row is absent, its label too: the sum fails before any text of the row is
    // drawn. All rows above it are kept.
    EXPECT_EQ(run.RowTexts(0), groupedRows.mid(0, groupedRows.size() - 2));
}

TEST(GroupedPass, TheSameReportOnPostgreSQL) {
    const QString connect = qEnvironmentVariable("ZR_PG_CONNECT");
    if (connect.isEmpty())
        GTEST_SKIP() << "ZR_PG_CONNECT is not set: no PostgreSQL server for this test";
    // The test works in a schema of its own. Dropping it first clears what an interrupted run may
    // have left, and the raised message level silences the notice when there is nothing to drop.
    OrdersReport run(connect,
                     "SET client_min_messages TO warning;"
                     "DROP SCHEMA IF EXISTS zr_grouped_pass CASCADE; CREATE SCHEMA zr_grouped_pass;"
                     "SET search_path TO zr_grouped_pass");
    run.Print();
    ASSERT_EQ(run.PageCount(), 1);
    EXPECT_EQ(run.RowTexts(0), groupedRows);
    run.Execute("DROP SCHEMA zr_grouped_pass CASCADE");
}

} // namespace
} // namespace zr::test
