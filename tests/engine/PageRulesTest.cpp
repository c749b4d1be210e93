#include "RecordedRun.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// pages.ini over orders.sql: Anna AB with orders 10 (two lines) and 11 (one line), Bertil AB
// without orders, Cesar AB with order 30 (one line). Without rules it prints on one page.
const QStringList allRows = {
    "40:Anna AB",        "45:Order 10",        "50:Skruv",           "55:Mutter",
    "60:Summa order 10", "65:Order 11",        "70:Bricka",          "75:Summa order 11",
    "80:Summa Anna AB",  "85:Bertil AB",       "90:Cesar AB",        "95:Order 30",
    "100:Spik",          "105:Summa order 30", "110:Summa Cesar AB", "115:Totalt",
};

struct PagesReport : RecordedRun {
    PagesReport() { ExecuteFile(QStringLiteral("orders.sql")); }
    // The rows of every page, one list a page.
    QList<QStringList> Print(const std::function<void(TZRPrinterData&)>& adjust) {
        Run(QStringLiteral("pages.ini"), adjust);
        QList<QStringList> pages;
        for (int page = 0; page < PageCount(); ++page)
            pages << RowTexts(page);
        return pages;
    }
};

struct RuleCase {
    const char* name;
    std::function<void(TZRPrinterData&)> adjust;
    QList<QStringList> pages;
};

void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class PageRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PageRules, PrintEveryRecordOnceOnItsPage) {
    PagesReport run;
    EXPECT_EQ(run.Print(GetParam().adjust), GetParam().pages);
}

void NoContinuedHeadings(TZRPrinterData& job) {
    job.RowCont1Section.Clear();
    job.RowCont2Section.Clear();
}

// A page of its own for each customer.
const QList<QStringList> customerPages = {allRows.mid(0, 9),
                                          {"40:Bertil AB"},
                                          {"40:Cesar AB", "45:Order 30", "50:Spik",
                                           "55:Summa order 30", "60:Summa Cesar AB", "65:Totalt"}};

const RuleCase ruleCases[] = {
    {"WithoutRulesOnePage", [](TZRPrinterData&) {}, {allRows}},
    {"NewPage1GivesEachCustomerItsPages",
     [](TZRPrinterData& job) { job.PageRules.NewPage[1] = true; }, customerPages},
    // The group before Bertil fills its page to MAXROW: Bertil begins the next page, no
    // empty page comes between.
    {"NewPage1AfterAGroupThatEndsAtMaxRow",
     [](TZRPrinterData& job) {
         job.PageRules.NewPage[1] = true;
         job.MaxRow = 85;
     },
     customerPages},
    // KEEP as large as the page asks for a page before every customer but the first on a
    // page: the same as NEWPAGE1, and with it still one break.
    {"NewPage1AndAKeepLargerThanThePage",
     [](TZRPrinterData& job) {
         job.PageRules.NewPage[1] = true;
         job.PageRules.Keep[1] = 500;
     },
     customerPages},
    {"NewPage2GivesEachOrderItsPage",
     [](TZRPrinterData& job) {
         NoContinuedHeadings(job);
         job.PageRules.NewPage[2] = true;
     },
     {{"40:Anna AB"},
      {"40:Order 10", "45:Skruv", "50:Mutter", "55:Summa order 10"},
      {"40:Order 11", "45:Bricka", "50:Summa order 11", "55:Summa Anna AB", "60:Bertil AB",
       "65:Cesar AB"},
      {"40:Order 30", "45:Spik", "50:Summa order 30", "55:Summa Cesar AB", "60:Totalt"}}},
    // Bertil at 85 with 15 mm left above MAXROW 100.
    {"Keep1MovesAHeadingWithTooLittleRoom",
     [](TZRPrinterData& job) {
         job.MaxRow = 100;
         job.PageRules.Keep[1] = 20;
     },
     {allRows.mid(0, 9),
      {"40:Bertil AB", "45:Cesar AB", "50:Order 30", "55:Spik", "60:Summa order 30",
       "65:Summa Cesar AB", "70:Totalt"}}},
    // Cesar at 90 with exactly 10 mm left.
    {"Keep1StaysWithExactlyItsRoom",
     [](TZRPrinterData& job) {
         job.MaxRow = 100;
         job.PageRules.Keep[1] = 10;
     },
     {allRows.mid(0, 12),
      {"40:Cesar AB forts.", "45:Order 30 forts.", "50:Spik", "55:Summa order 30",
       "60:Summa Cesar AB", "65:Totalt"}}},
    // Bricka is the last line of Anna's last order: it moves to join Anna's totals.
    {"TotalKeep2MovesTheLastLineWithTheTotals",
     [](TZRPrinterData& job) {
         job.MaxRow = 80;
         job.PageRules.TotalKeepOfLevel[2] = 15;
     },
     {allRows.mid(0, 6),
      {"40:Anna AB forts.", "45:Order 11 forts.", "50:Bricka", "55:Summa order 11",
       "60:Summa Anna AB", "65:Bertil AB", "70:Cesar AB", "75:Order 30"},
      {"40:Cesar AB forts.", "45:Order 30 forts.", "50:Spik", "55:Summa order 30",
       "60:Summa Cesar AB", "65:Totalt"}}},
    // A break before the second line of order 10, and after every third row: the headings
    // of the records that the next row stands under. The last row fills its page, after
    // which the page sections begin one more.
    {"ContinuedHeadingsOfBothLevels",
     [](TZRPrinterData& job) { job.MaxRow = 55; },
     {allRows.mid(0, 3),
      {"40:Anna AB forts.", "45:Order 10 forts.", "50:Mutter"},
      {"40:Anna AB forts.", "45:Order 10 forts.", "50:Summa order 10"},
      {"40:Anna AB forts.", "45:Order 11", "50:Bricka"},
      {"40:Anna AB forts.", "45:Order 11 forts.", "50:Summa order 11"},
      {"40:Anna AB forts.", "45:Summa Anna AB", "50:Bertil AB"},
      {"40:Cesar AB", "45:Order 30", "50:Spik"},
      {"40:Cesar AB forts.", "45:Order 30 forts.", "50:Summa order 30"},
      {"40:Cesar AB forts.", "45:Summa Cesar AB", "50:Totalt"},
      {}}},
    // The rows of a level-1 record may be as many as a page holds: its heading then
    // continues a page of its own with a row, and so on.
    {"ContinuedHeadingsAsTallAsThePage",
     [](TZRPrinterData& job) {
         job.MaxRow = 45;
         job.RowCont2Section.Clear();
     },
     {{"40:Anna AB"},
      {"40:Anna AB forts.", "45:Order 10"},
      {"40:Anna AB forts.", "45:Skruv"},
      {"40:Anna AB forts.", "45:Mutter"},
      {"40:Anna AB forts.", "45:Summa order 10"},
      {"40:Anna AB forts.", "45:Order 11"},
      {"40:Anna AB forts.", "45:Bricka"},
      {"40:Anna AB forts.", "45:Summa order 11"},
      {"40:Anna AB forts.", "45:Summa Anna AB"},
      {"40:Bertil AB"},
      {"40:Cesar AB"},
      {"40:Cesar AB forts.", "45:Order 30"},
      {"40:Cesar AB forts.", "45:Spik"},
      {"40:Cesar AB forts.", "45:Summa order 30"},
      {"40:Cesar AB forts.", "45:Summa Cesar AB"},
      {"40:Totalt"},
      {}}},
    // A wrapped heading never begins a page: its lines run on below MAXROW, the row follows.
    {"AWrappedContinuedHeadingDrawsOn",
     [](TZRPrinterData& job) {
         job.MaxRow = 55;
         job.RowCont2Section.Clear();
         job.RowCont1Section.SetStrings(0, "SELECT 'Kund:#13:DATA0#13forts.'");
         job.RowCont1Section.SetStrings(1, "WRAPTEXT,20,#STARTROW#,10,,150");
         job.Row1Section.SetStrings(0, "SELECT Name, Id FROM Customer WHERE Id = 1");
     },
     {allRows.mid(0, 3),
      {"40:Kund:", "45:Anna AB", "50:forts.", "55:Mutter"},
      {"40:Kund:", "45:Anna AB", "50:forts.", "55:Summa order 10"},
      {"40:Kund:", "45:Anna AB", "50:forts.", "55:Order 11"},
      {"40:Kund:", "45:Anna AB", "50:forts.", "55:Bricka"},
      {"40:Kund:", "45:Anna AB", "50:forts.", "55:Summa order 11"},
      {"40:Kund:", "45:Anna AB", "50:forts.", "55:Summa Anna AB"},
      {"40:Totalt"}}},
    // A wrapped text that begins a page continues Bertil there; no continued heading comes
    // at that break, and the rest of the text counts as printed, so Cesar begins a page.
    {"AWrappedTextThatBeginsThePage",
     [](TZRPrinterData& job) {
         job.MaxRow = 60;
         job.PageRules.NewPage[1] = true;
         job.Row1Section.SetStrings(
             0, "SELECT Name || CASE Id WHEN 2 THEN '#131#132#133#134#135' ELSE '' END, Id "
                "FROM Customer ORDER BY Id");
         job.Row1Section.SetStrings(1, "WRAPTEXT,20,#STARTROW#,10,,150");
     },
     {{"40:Anna AB", "45:Order 10", "50:Skruv", "55:Mutter"},
      {"40:Anna AB forts.", "45:Order 10 forts.", "50:Summa order 10", "55:Order 11"},
      {"40:Anna AB forts.", "45:Order 11 forts.", "50:Bricka", "55:Summa order 11"},
      {"40:Anna AB forts.", "45:Summa Anna AB"},
      {"40:Bertil AB", "45:1", "50:2", "55:3"},
      {"40:4", "45:5"},
      {"40:Cesar AB", "45:Order 30", "50:Spik", "55:Summa order 30"},
      {"40:Cesar AB forts.", "45:Summa Cesar AB", "50:Totalt"}}},
    // Bertil's last line ends at MAXROW: the text begins a page with none of it left to print
    // there (the page sections take a row, as after every such break), so Cesar, a record of
    // its own page, begins no second page after it.
    {"AWrappedTextEndingAtMaxRowLeavesNoEmptyPage",
     [](TZRPrinterData& job) {
         job.MaxRow = 60;
         job.PageRules.NewPage[1] = true;
         job.Row1Section.SetStrings(
             0, "SELECT Name || CASE Id WHEN 2 THEN '#131#132#133' ELSE '' END, Id "
                "FROM Customer ORDER BY Id");
         job.Row1Section.SetStrings(1, "WRAPTEXT,20,#STARTROW#,10,,150");
     },
     {{"40:Anna AB", "45:Order 10", "50:Skruv", "55:Mutter"},
      {"40:Anna AB forts.", "45:Order 10 forts.", "50:Summa order 10", "55:Order 11"},
      {"40:Anna AB forts.", "45:Order 11 forts.", "50:Bricka", "55:Summa order 11"},
      {"40:Anna AB forts.", "45:Summa Anna AB"},
      {"40:Bertil AB", "45:1", "50:2", "55:3"},
      {"45:Cesar AB", "50:Order 30", "55:Spik"},
      {"40:Cesar AB forts.", "45:Order 30 forts.", "50:Summa order 30", "55:Summa Cesar AB"},
      {"40:Totalt"}}},
    {"NoDataInPlaceOfTheRowsWithoutTheGrandTotal",
     [](TZRPrinterData& job) {
         job.Row1Section.SetStrings(0, "SELECT Name, Id FROM Customer WHERE Id > 99");
     },
     {{"40:Inga kunder"}}},
};

INSTANTIATE_TEST_SUITE_P(Grouped, PageRules, ::testing::ValuesIn(ruleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every combination of rules and page heights: every record prints once, in order, and only
// a last page (begun after a row that filled the one before) may be without rows.
TEST(PageRules, NoCombinationLosesRepeatsOrReordersARecord) {
    QStringList texts;
    for (const QString& row : allRows)
        texts << row.section(u':', 1);
    const std::function<void(TPageRules&)> rules[] = {
        [](TPageRules& r) { r.NewPage[1] = true; },
        [](TPageRules& r) { r.NewPage[2] = true; },
        [](TPageRules& r) { r.NewPage[3] = true; },
        [](TPageRules& r) { r.Keep[1] = 500; },
        [](TPageRules& r) { r.Keep[2] = 15; },
        [](TPageRules& r) { r.TotalKeepOfLevel[1] = 20; },
        [](TPageRules& r) { r.TotalKeepOfLevel[2] = 15; },
        [](TPageRules& r) { r.TotalKeepOfLevel[3] = 500; },
        [](TPageRules& r) { r.PageReset1 = true; },
    };
    const int count = int(std::size(rules));
    PagesReport run;
    for (int maxRow : {40, 45, 55, 70, 85, 120}) {
        for (int chosen = 0; chosen < (1 << count); chosen += 7) {
            SCOPED_TRACE(testing::Message() << "MAXROW " << maxRow << ", rules " << chosen);
            const QList<QStringList> pages = run.Print([&](TZRPrinterData& job) {
                job.MaxRow = maxRow;
                for (int rule = 0; rule < count; ++rule)
                    if (chosen & (1 << rule))
                        rules[rule](job.PageRules);
            });
            QStringList printed;
            for (int page = 0; page < pages.size(); ++page) {
                if (page + 1 < pages.size()) {
                    EXPECT_FALSE(pages[page].isEmpty()) << "page " << page + 1;
                }
                for (const QString& row : pages[page])
                    if (!row.endsWith(u" forts."))
                        printed << row.section(u':', 1);
            }
            EXPECT_EQ(printed, texts);
        }
    }
}

// A record that one rule begins a page for and another keeps with its totals takes one break.
TEST(PageRules, ARecordTakesOneBreakWhateverAsksForIt) {
    PagesReport run;
    const QList<QStringList> pages = run.Print([](TZRPrinterData& job) {
        NoContinuedHeadings(job);
        job.PageRules.NewPage[3] = true;
        job.PageRules.TotalKeepOfLevel[2] = 500;
        job.PageRules.Keep[3] = 500;
    });
    ASSERT_EQ(pages.size(), 5);
    EXPECT_EQ(pages[2], QStringList({"40:Mutter", "45:Summa order 10", "50:Order 11"}));
    EXPECT_EQ(pages[3], QStringList({"40:Bricka", "45:Summa order 11", "50:Summa Anna AB",
                                     "55:Bertil AB", "60:Cesar AB", "65:Order 30"}));
}

TEST(PageRules, TotalKeep1KeepsALastCustomerWithoutOrdersWithTheGrandTotal) {
    PagesReport run;
    run.Execute("INSERT INTO Customer(Id, Name) VALUES (4, 'Doris AB')");
    const QList<QStringList> pages = run.Print([](TZRPrinterData& job) {
        job.MaxRow = 125;
        job.PageRules.TotalKeepOfLevel[1] = 15;
    });
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0], allRows.mid(0, 15));
    EXPECT_EQ(pages[1], QStringList({"40:Doris AB", "45:Totalt"}));
}

// Page numbers count within each customer: a page belongs to the customer of its first row.
TEST(PageRules, PageReset1NumbersThePagesOfEachCustomer) {
    PagesReport run;
    const QList<QStringList> pages = run.Print([](TZRPrinterData& job) {
        job.MaxRow = 75;
        job.PageRules.PageReset1 = true;
    });
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(pages[1].front(), "40:Anna AB forts.");
    EXPECT_EQ(pages[2], QStringList({"40:Bertil AB"}));
    EXPECT_EQ(pages[3].front(), "40:Cesar AB");
    const QStringList numbers[] = {{"Sid: 1", "Sida 1 av 2"},
                                   {"Sid: 2", "Sida 2 av 2"},
                                   {"Sid: 1", "Sida 1 av 1"},
                                   {"Sid: 1", "Sida 1 av 1"}};
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(run.Texts(page).mid(0, 2), numbers[page]) << "page " << page + 1;
}

// plainpages.ini over customers.sql: four rows a page, a sum of two rows.
struct PlainCase {
    const char* name;
    int customers;
    int totalKeep;
    bool totals;
    QList<QStringList> pages;
};

void PrintTo(const PlainCase& c, std::ostream* out) {
    *out << c.name;
}

class PlainPageRules : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainPageRules, PrintEveryRecordOnceOnItsPage) {
    const PlainCase& c = GetParam();
    RecordedRun run;
    run.ExecuteFile(QStringLiteral("customers.sql"));
    run.Run(QStringLiteral("plainpages.ini"), [&](TZRPrinterData& job) {
        job.SetParam(1, QString::number(c.customers));
        job.PageRules.TotalKeep = c.totalKeep;
        if (!c.totals)
            job.TotalDataSection.Clear();
    });
    QList<QStringList> pages;
    for (int page = 0; page < run.PageCount(); ++page)
        pages << run.RowTexts(page);
    EXPECT_EQ(pages, c.pages);
}

const QStringList firstFour = {"40:Kund 001", "45:Kund 002", "50:Kund 003", "55:Kund 004"};

const PlainCase plainCases[] = {
    {"TotalsBelowTheLastRow",
     7,
     0,
     true,
     {firstFour, {"40:Kund 005", "45:Kund 006", "50:Kund 007", "55:Summa", "60:Antal"}}},
    {"TotalKeepMovesTheLastRow",
     7,
     15,
     true,
     {firstFour, {"40:Kund 005", "45:Kund 006"}, {"40:Kund 007", "45:Summa", "50:Antal"}}},
    {"TotalKeepWithoutTotalsKeepsNothing",
     7,
     15,
     false,
     {firstFour, {"40:Kund 005", "45:Kund 006", "50:Kund 007"}}},
    // The last row is the page's last: it moves, and one break comes before the totals.
    {"TotalKeepBeforeARowAtTheFootOfThePage",
     8,
     15,
     true,
     {firstFour,
      {"40:Kund 005", "45:Kund 006", "50:Kund 007"},
      {"40:Kund 008", "45:Summa", "50:Antal"}}},
    {"NoDataThenTheTotals", 0, 0, true, {{"40:Inga kunder", "45:Summa", "50:Antal"}}},
    {"NoDataWithoutTotals", 0, 0, false, {{"40:Inga kunder"}}},
};

INSTANTIATE_TEST_SUITE_P(Plain, PlainPageRules, ::testing::ValuesIn(plainCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zr::test
