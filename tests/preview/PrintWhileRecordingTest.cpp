#include "PrintFixture.h"
#include "platform/Exception.h"
#include "platform/graphics/FileTarget.h"
#include "preview/PrevPrinter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

using PrintWhileRecordingTest = PrinterFixture;

const TDeviceMetrics kMetrics{300, 300, 2480, 3508};

// The jobs a recording sends, printed as it is recorded or afterwards by Print.
std::vector<ReceivedJob> JobsOf(const char* script, bool canCopy, int copies, bool whileRecording) {
    std::vector<ReceivedJob> jobs;
    TPrinter::Global().SetTarget(std::make_unique<ReceivingTarget>(jobs, canCopy, kMetrics));
    TPreviewPrinter printer;
    printer.Title = QStringLiteral("Lista");
    printer.Copies = copies;
    printer.PrintWhileRecording = whileRecording;
    printer.BeginDoc();
    for (const char* step = script; *step; ++step)
        RecordStep(printer, *step);
    printer.Print();
    TPrinter::Global().SetTarget(nullptr);
    return jobs;
}

TEST_F(PrintWhileRecordingTest, SendsTheSameJobsAsPrintingAfterwards) {
    struct Case {
        const char* script;
        bool canCopy;
        int copies;
    } cases[] = {
        {"E", true, 1},     {"CE", true, 1},   {"CNE", true, 1},
        {"CNNCE", true, 1}, {"CNCE", true, 3}, {"CNCE", false, 1}, // a printer that makes no copies
        {"CNCE", false, 3}, // three jobs of all pages: the pages are kept for them
        {"CNCE", true, 0},  // no copies, no job
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.script << " " << c.canCopy << " " << c.copies);
        const std::vector<ReceivedJob> streamed = JobsOf(c.script, c.canCopy, c.copies, true);
        const std::vector<ReceivedJob> afterwards = JobsOf(c.script, c.canCopy, c.copies, false);
        ASSERT_EQ(streamed.size(), afterwards.size());
        for (size_t i = 0; i < streamed.size(); ++i) {
            EXPECT_EQ(streamed[i].Job.Title, afterwards[i].Job.Title);
            EXPECT_EQ(streamed[i].Job.Copies, afterwards[i].Job.Copies);
            EXPECT_EQ(streamed[i].Pages, afterwards[i].Pages);
            EXPECT_TRUE(streamed[i].Ended);
        }
    }
}

// A page goes to the printer when the next one begins and is then dropped; PageCount still
// counts it, and the page being drawn is the only one kept.
TEST_F(PrintWhileRecordingTest, APageIsPrintedWhenTheNextBeginsAndThenDropped) {
    std::vector<ReceivedJob> jobs;
    TPrinter::Global().SetTarget(std::make_unique<ReceivingTarget>(jobs, true, kMetrics));
    TPreviewPrinter printer;
    printer.Copies = 1;
    printer.PrintWhileRecording = true;
    QStringList reports;
    printer.OnStatus = [&](TPreviewPrinter&, const QString& message, int, TStatusType) {
        reports << message;
    };
    printer.BeginDoc();
    ASSERT_EQ(jobs.size(), 1u);
    RecordStep(printer, 'C');
    EXPECT_EQ(jobs[0].Pages, 0);
    printer.NewPage();
    EXPECT_EQ(jobs[0].Pages, 1);
    EXPECT_EQ(printer.PageCount(), 2);
    EXPECT_THROW(printer.Pages(0), EListError);
    EXPECT_NO_THROW(printer.Pages(1));
    RecordStep(printer, 'C');
    printer.NewPage(); // never drawn on: dropped at the end, not printed
    printer.EndDoc();
    EXPECT_EQ(jobs[0].Pages, 2);
    EXPECT_TRUE(jobs[0].Ended);
    EXPECT_EQ(printer.PageCount(), 2);
    EXPECT_FALSE(TPrinter::Global().Printing());
    printer.Print();
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_EQ(reports, (QStringList{"Paginating page 1", "Printing page 0", "Paginating page 2",
                                    "Printing page 1", "Paginating page 3", "Pagination Complete",
                                    "Print Job Complete"}));
}

// Pages numbered in groups are held until their group's last page is known: the next group's
// first page sends them, each total filled in within its group.
TEST_F(PrintWhileRecordingTest, PagesOfAGroupWaitForItsLastPage) {
    const auto record = [](TPreviewPrinter& printer, const std::function<void()>& afterEach) {
        printer.Copies = 1;
        printer.PageGroups = true;
        printer.BeginDoc();
        for (const char* group : {"CNC", "C"}) {
            if (group[0] == 'C')
                printer.BeginPageGroup();
            for (const char* step = group; *step; ++step) {
                if (*step == 'C')
                    printer.DrawPageTotal(0, 0, 0, QStringLiteral("%d av %d"));
                else
                    RecordStep(printer, *step);
                afterEach();
            }
            if (group[1])
                printer.NewPage();
        }
        printer.EndDoc();
    };
    std::vector<ReceivedJob> jobs;
    TPrinter::Global().SetTarget(std::make_unique<ReceivingTarget>(jobs, true, kMetrics));
    TPreviewPrinter streamed;
    streamed.PrintWhileRecording = true;
    std::vector<int> printed;
    record(streamed, [&] { printed.push_back(jobs.at(0).Pages); });
    EXPECT_EQ(printed, (std::vector<int>{0, 0, 0, 2})); // the second group's page sent the first
    EXPECT_EQ(jobs[0].Pages, 3);
    EXPECT_FALSE(streamed.KeepPages);

    TPreviewPrinter kept;
    record(kept, [] {});
    QStringList texts;
    for (int page = 0; page < kept.PageCount(); ++page)
        texts << std::get<TTextOp>(kept.Pages(page).Ops.back()).Text;
    EXPECT_EQ(texts, QStringList({"1 av 2", "2 av 2", "1 av 1"}));
    TPrinter::Global().SetTarget(nullptr);
}

// A printer that fails ends the job; Print afterwards sends nothing more.
TEST_F(PrintWhileRecordingTest, AFailingPrinterEndsTheJobOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/out.png");
    TPrinter::Global().SetTarget(FileTarget::ForFile(path));
    TPreviewPrinter printer;
    printer.Copies = 1;
    printer.PrintWhileRecording = true;
    printer.BeginDoc();
    RecordStep(printer, 'C');
    printer.NewPage();
    RecordStep(printer, 'C');
    EXPECT_THROW(printer.EndDoc(), Exception);
    EXPECT_FALSE(TPrinter::Global().Printing());
    EXPECT_NO_THROW(printer.Print());
    EXPECT_FALSE(TPrinter::Global().Printing());
    EXPECT_EQ(printer.PageCount(), 2);
}

} // namespace
} // namespace zr::test
