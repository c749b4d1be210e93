#include "RecordedRun.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// totals.ini: the rows begin at 100; its totals hold the markers of the worked example,
// HALVSTEG between two rows and a PAGECOUNT line that is ignored but takes its column.
QStringList TotalsAfter(int customers, int startRow = 98) {
    RecordedRun run;
    run.ExecuteFile(QStringLiteral("customers.sql"));
    run.Run(QStringLiteral("totals.ini"), [&](TZRPrinterData& job) {
        job.SetParam(1, QString::number(customers));
        job.StartRow = startRow;
    });
    EXPECT_EQ(run.PageCount(), 1);
    return run.RowTexts(0, 0);
}

TEST(TotalsPass, RowMarkersAndHalfStepWithoutRecords) {
    // STARTROW prints at 100 and moves on; CURRENTROW prints at 105 and stays; a line with
    // both: its STARTROW at 105, its CURRENTROW 110; after HALVSTEG the next row is 7 mm
    // further down; PAGECOUNT prints nothing yet takes column "y".
    EXPECT_EQ(TotalsAfter(0),
              QStringList({"100:a", "105:b", "105:110", "110:d", "117:e", "122:g"}));
}

TEST(TotalsPass, PrintBelowTheLastRecord) {
    EXPECT_EQ(TotalsAfter(2).mid(0, 3), QStringList({"100:Kund 001", "105:Kund 002", "110:a"}));
}

TEST(TotalsPass, BeginNoPageBelowMaxRow) {
    EXPECT_EQ(TotalsAfter(0, 238).back(), "262:g");
}

// A wrapped text of the totals that reaches MaxRow begins a page with "newpage" on it; the
// totals' later lines still read the totals' record and continue from StartRow.
TEST(TotalsPass, KeepTheirRecordAcrossAWrappedTextsPageBreak) {
    RecordedRun run;
    run.ExecuteFile(QStringLiteral("customers.sql"));
    run.Run(QStringLiteral("totals.ini"), [](TZRPrinterData& job) {
        job.SetParam(1, "0");
        job.MaxRow = 112;
        job.TotalDataSection.SetStrings(
            3, "WRAPTEXT,20,#STARTROW#,10,Kundnummer Leverans Fakturor,25");
    });
    ASSERT_EQ(run.PageCount(), 2);
    EXPECT_EQ(run.RowTexts(0, 0),
              QStringList({"100:a", "105:b", "105:Kundnummer ", "110:Leverans "}));
    EXPECT_EQ(run.RowTexts(1, 0), QStringList({"98:Fakturor", "100:d", "107:e", "112:g"}));
}

} // namespace
} // namespace zr::test
