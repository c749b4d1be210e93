/*
 * Records pages on a TPreviewPrinter and checks the page list, the drawing state, the status
 * reports and the jobs that reach a printer. A recording runs from BeginDoc through Canvas and
 * NewPage to EndDoc, and short scripts of the letters C, N and E drive most of the tests. Where a
 * printer is needed, a ReceivingTarget is set on the global TPrinter and notes the jobs in a local
 * vector. Without one, the screen supplies the metrics.
 */
#include "preview/PrevPrinter.h"
#include "PrintFixture.h"
#include "platform/Exception.h"
#include "platform/graphics/ScreenMetrics.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

using RecordingTest = PrinterFixture;

// Runs a script on a fresh recording: C takes the canvas and draws a text, N begins a new
// page, E ends the document.
void RunScript(TPreviewPrinter& printer, const std::string& script) {
    // BeginDoc is part of the run and EndDoc is not: a script without E leaves the recording open,
    // which the preview tests rely on.
    printer.BeginDoc();
    for (char step : script)
        RecordStep(printer, step);
}

TEST_F(RecordingTest, KeepsPagesUntilTheLastUnusedOne) {
    struct Case {
        const char* script;
        int pages;
    } cases[] = {
        {"E", 0},      // nothing ever asked for the canvas
        {"CE", 1},     //
        {"CNE", 1},    // the page begun last is dropped
        {"CNCE", 2},   //
        {"CNNE", 2},   // an empty page inside the recording stays
        {"CNNCE", 3},  //
        {"CNEE", 1},   // a second EndDoc keeps the page that was drawn on
        {"CNCEEE", 2}, //
    };
    // Taking the canvas marks a page as used, and EndDoc drops the last page if it is unused. In
    // CNNE page 1 is drawn on, page 2 is empty but followed by another, and page 3 is dropped,
    // which leaves 2.
    for (const Case& c : cases) {
        TPreviewPrinter printer;
        RunScript(printer, c.script);
        EXPECT_EQ(printer.PageCount(), c.pages) << c.script;
        EXPECT_FALSE(printer.Recording()) << c.script;
    }
}

// A page gets room for as many operations as the page before; whatever it does not use is
// given back when the page is complete.
TEST_F(RecordingTest, CompletedPagesKeepNoSpareRoom) {
    TPreviewPrinter printer;
    RunScript(printer, "CCCCCNCCNCCCCCCCNCCCCCCCE");
    ASSERT_EQ(printer.PageCount(), 4);
    // One operation per C. Page 2 gets room for five and uses two, so three must be given back;
    // page 3 outgrows its room for two; page 4 needs exactly the seven it was given.
    const size_t counts[] = {5, 2, 7, 7};
    for (int i = 0; i < printer.PageCount(); ++i) {
        EXPECT_EQ(printer.Pages(i).Ops.size(), counts[i]) << i;
        // Size alone would not show unused room, so the capacity must match it too.
        EXPECT_EQ(printer.Pages(i).Ops.capacity(), counts[i]) << i;
    }
}

TEST_F(RecordingTest, BeginDocDropsTheEarlierRecording) {
    TPreviewPrinter printer;
    RunScript(printer, "CNCNCE");
    ASSERT_EQ(printer.PageCount(), 3);
    // The same printer is used again without clearing it by hand: BeginDoc has to drop the three
    // earlier pages, or the count would be 4.
    RunScript(printer, "CE");
    EXPECT_EQ(printer.PageCount(), 1);
}

TEST_F(RecordingTest, EndDocWithoutADocumentIsAClearError) {
    TPreviewPrinter printer;
    try {
        printer.EndDoc();
        // This handler comes first so that an index error from the empty page list is told apart
        // from a message that names EndDoc.
        FAIL() << "no error";
    } catch (const EListError&) {
        FAIL() << "a list index error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("EndDoc"))) << e.what();
    }
    EXPECT_FALSE(printer.Recording());
    EXPECT_EQ(printer.PageCount(), 0);
}

TEST_F(RecordingTest, MisuseOutsideARecordingFailsWithTheAssertions) {
    struct Case {
        const char* name;
        std::function<void(TPreviewPrinter&)> call;
        const char* message;
        int line;
    } cases[] = {
        {"NewPage", [](TPreviewPrinter& p) { p.NewPage(); }, "Assertion failure", 414},
        {"Canvas", [](TPreviewPrinter& p) { p.Canvas(); },
         "Canvas is not available before BeginDoc", 645},
    };
    for (const Case& c : cases) {
        // Both calls are tried before any recording and after a finished one, as a complete
        // document must refuse them just like none at all.
        for (bool afterARecording : {false, true}) {
            TPreviewPrinter printer;
            if (afterARecording)
                RunScript(printer, "CE");
            const int pages = printer.PageCount();
            try {
                c.call(printer);
                // ADD_FAILURE lets the loop go on to the next case, where FAIL would leave the
                // test.
                ADD_FAILURE() << c.name << " did not fail";
            } catch (const EAssertionFailed& e) {
                EXPECT_EQ(e.AssertionMessage(), QString::fromLatin1(c.message)) << c.name;
                EXPECT_EQ(e.Unit(), QStringLiteral("PrevPrinter")) << c.name;
                // Unit and line are compared exactly as the assertion reports them, so changing
                // either in the assertion means changing this table.
                EXPECT_EQ(e.Line(), c.line) << c.name;
            }
            // A refused call must not add or drop a page: the count stays 0, or 1 after the script
            // CE.
            EXPECT_EQ(printer.PageCount(), pages) << c.name;
        }
    }
}

TEST_F(RecordingTest, PagesOutsideTheListFailWithTheIndexError) {
    TPreviewPrinter printer;
    RunScript(printer, "CNCE");
    EXPECT_NO_THROW(printer.Pages(1));
    // Two pages make 0 and 1 valid, so these are the nearest indexes outside on either side.
    for (int index : {-1, 2}) {
        try {
            printer.Pages(index);
            ADD_FAILURE() << index;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
    }
}

TEST_F(RecordingTest, FirstPageStartsWithArial10AndAClearBrush) {
    TPreviewPrinter printer;
    printer.BeginDoc();
    TKelMetaFileCanvas& canvas = printer.Canvas();
    EXPECT_EQ(canvas.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(canvas.Font().Size, 10);
    EXPECT_TRUE(canvas.Font().Style.Empty());
    // The font takes the vertical resolution of the reference device, on which its height in
    // pixels depends.
    EXPECT_EQ(canvas.Font().PixelsPerInch, printer.PixelsPerInchY());
    EXPECT_EQ(canvas.Brush().Style, TBrushStyle::bsClear);
    printer.EndDoc();
}

TEST_F(RecordingTest, DrawingStateCarriesOverToTheNextPage) {
    TPreviewPrinter printer;
    printer.BeginDoc();
    TKelMetaFileCanvas& first = printer.Canvas();
    first.Font().Size = 12;
    first.Font().Style.Bold = true;
    first.Font().Color = clSilver;
    first.Pen().Width = 3;
    first.Brush() = TBrush{TBrushStyle::bsSolid, clSilver};
    printer.NewPage();
    // The canvas is asked for again after NewPage, as drawing now belongs to the new page. It must
    // start with the state left on the first page, not with Arial 10 and a clear brush.
    TKelMetaFileCanvas& second = printer.Canvas();
    EXPECT_EQ(second.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(second.Font().Size, 12);
    EXPECT_TRUE(second.Font().Style.Bold);
    EXPECT_EQ(second.Font().Color, clSilver);
    EXPECT_EQ(second.Pen().Width, 3);
    EXPECT_EQ(second.Brush(), (TBrush{TBrushStyle::bsSolid, clSilver}));
    second.TextOut(0, 0, QStringLiteral("kept"));
    printer.EndDoc();
    // Looks at the recorded operation and not just at the canvas: the text must carry the font
    // that was carried over. std::get throws if the first operation is no text.
    const auto& text = std::get<TTextOp>(printer.Pages(1).Ops.at(0));
    EXPECT_EQ(text.Font->Size, 12);
    EXPECT_TRUE(text.Font->Style.Bold);
}

TEST_F(RecordingTest, StatusReportsWhileRecordingAndPrinting) {
    // ReceivingTarget keeps a reference to this vector, so it has to exist for as long as the
    // target receives anything.
    std::vector<ReceivedJob> jobs;
    TPrinter::Global().SetTarget(
        std::make_unique<ReceivingTarget>(jobs, true, TDeviceMetrics{300, 300, 2480, 3508}));
    TPreviewPrinter printer;
    QStringList reports;
    printer.OnStatus = [&](TPreviewPrinter& sender, const QString& message, int page,
                           TStatusType type) {
        EXPECT_EQ(&sender, &printer);
        reports << QStringLiteral("%1|%2|%3").arg(message).arg(page).arg(type);
    };
    RunScript(printer, "CNCE");
    printer.Copies = 1;
    printer.Print();
    // Recording counts pages from 1 and printing from 0, while the two completion messages carry
    // -1 as the page. The last figure is the status type: 0 while paginating, 2 when that is
    // complete, 1 while printing and 3 when the job is done.
    EXPECT_EQ(reports, (QStringList{"Paginating page 1|1|0", "Paginating page 2|2|0",
                                    "Pagination Complete|-1|2", "Printing page 0|0|1",
                                    "Printing page 1|1|1", "Print Job Complete|-1|3"}));
}

TEST_F(RecordingTest, WithoutAPrinterTheScreenIsTheReferenceDevice) {
    ASSERT_EQ(TPrinter::Global().PrinterIndex(), -1);
    TPreviewPrinter printer;
    printer.BeginDoc();
    const TDeviceMetrics screen = ScreenMetrics::Current();
    EXPECT_EQ(screen, (TDeviceMetrics{96, 96, 816, 1056})); // the offscreen platform
    EXPECT_EQ(printer.PixelsPerInchX(), 96);
    EXPECT_EQ(printer.PixelsPerInchY(), 96);
    EXPECT_EQ(printer.PageWidth(), 816);
    EXPECT_EQ(printer.PageHeight(), 1056);
    // Taking the canvas is enough to keep the page. Without this call EndDoc would drop it and
    // Pages(0) would fail.
    printer.Canvas();
    printer.EndDoc();
    EXPECT_EQ(printer.Pages(0).Metrics, screen);
}

TEST_F(RecordingTest, ScreenPageIsLetterSizeRoundedHalvesToEven) {
    struct Case {
        int ppi, width, height;
    } cases[] = {{96, 816, 1056}, {120, 1020, 1320}, {97, 824, 1067}, {99, 842, 1089}};
    for (const Case& c : cases)
        EXPECT_EQ(ScreenMetrics::LetterPage(c.ppi, c.ppi),
                  (TDeviceMetrics{c.ppi, c.ppi, c.width, c.height}))
            << c.ppi;
}

TEST_F(RecordingTest, WithAPrinterItsMetricsInTheRecordingOrientation) {
    std::vector<ReceivedJob> jobs;
    TPrinter::Global().SetTarget(
        std::make_unique<ReceivingTarget>(jobs, true, TDeviceMetrics{600, 600, 4961, 7016}));
    TPreviewPrinter printer;
    // Set before BeginDoc, as the page size is read straight after it. The target swaps its sides
    // for landscape, so 4961 by 7016 becomes 7016 by 4961, and the finished page keeps those
    // metrics.
    printer.Orientation = TPrinterOrientation::poLandscape;
    printer.BeginDoc();
    EXPECT_EQ(printer.PageWidth(), 7016);
    EXPECT_EQ(printer.PageHeight(), 4961);
    EXPECT_EQ(printer.Canvas().Font().PixelsPerInch, 600);
    printer.EndDoc();
    EXPECT_EQ(printer.Pages(0).Metrics, (TDeviceMetrics{600, 600, 7016, 4961}));
}

TEST_F(RecordingTest, CopiesAreOneJobOnAPrinterThatCopiesElseOneJobEach) {
    struct Case {
        bool canCopy;
        int copies;
        int jobs;
        // Three copies are one job marked with 3 if the target copies, else three jobs marked with
        // 1. Zero or a negative number of copies sends no job at all.
        int copiesPerJob;
    } cases[] = {{true, 3, 1, 3}, {false, 3, 3, 1}, {true, 1, 1, 1},
                 {true, 0, 0, 0}, {false, 0, 0, 0}, {false, -2, 0, 0}};
    for (const Case& c : cases) {
        std::vector<ReceivedJob> jobs;
        TPrinter::Global().SetTarget(std::make_unique<ReceivingTarget>(
            jobs, c.canCopy, TDeviceMetrics{300, 300, 2480, 3508}));
        TPreviewPrinter printer;
        printer.Title = QStringLiteral("Copies");
        RunScript(printer, "CNCE");
        printer.Copies = c.copies;
        printer.Print();
        // Stops here on a wrong number of jobs; with none expected, the loop below has nothing to
        // check.
        ASSERT_EQ(int(jobs.size()), c.jobs) << c.canCopy << " " << c.copies;
        for (const ReceivedJob& job : jobs) {
            EXPECT_EQ(job.Job.Copies, c.copiesPerJob);
            EXPECT_EQ(job.Job.Title, QStringLiteral("Copies"));
            EXPECT_EQ(job.Pages, 2);
            EXPECT_TRUE(job.Ended);
        }
    }
}

TEST_F(RecordingTest, AnEmptyRecordingPrintsAnEmptyJobAndCompletes) {
    std::vector<ReceivedJob> jobs;
    TPrinter::Global().SetTarget(
        std::make_unique<ReceivingTarget>(jobs, true, TDeviceMetrics{300, 300, 2480, 3508}));
    TPreviewPrinter printer;
    QStringList reports;
    printer.OnStatus = [&](TPreviewPrinter&, const QString& message, int, TStatusType) {
        reports << message;
    };
    RunScript(printer, "E");
    printer.Copies = 1;
    printer.Print();
    // With no pages the target still sees a job begun and ended, and the caller still gets the
    // final status report.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].Pages, 0);
    EXPECT_TRUE(jobs[0].Ended);
    EXPECT_EQ(reports.last(), QStringLiteral("Print Job Complete"));
}

TEST_F(RecordingTest, PrintingWithoutAPrinterFails) {
    TPreviewPrinter printer;
    // Recording works without a printer, against the screen metrics; it is Print that must throw.
    RunScript(printer, "CE");
    printer.Copies = 1;
    EXPECT_THROW(printer.Print(), Exception);
}

TEST_F(RecordingTest, APrintRangeOutsideThePagesEndsTheJob) {
    std::vector<ReceivedJob> jobs;
    TPrinter::Global().SetTarget(
        std::make_unique<ReceivingTarget>(jobs, true, TDeviceMetrics{300, 300, 2480, 3508}));
    TPreviewPrinter printer;
    RunScript(printer, "CE");
    // Page numbers start at 0 and both ends are included, so with one page 0 to 1 reaches past the
    // list while 0 to 0 is valid. The error must not leave the job open, or Printing() would still
    // be true.
    EXPECT_THROW(printer.PrintRange(0, 1), EListError);
    EXPECT_FALSE(TPrinter::Global().Printing());
    EXPECT_TRUE(printer.PrintRange(0, 0)); // the printer takes the next job
    EXPECT_EQ(jobs.back().Pages, 1);
}

TEST_F(RecordingTest, PreviewEndsTheRecordingFirst) {
    TPreviewPrinter printer;
    // The script has no E, so Preview has to end the document. That drops the unused second page
    // and leaves one.
    RunScript(printer, "CN");
    printer.Preview(); // no window library: nothing is shown
    EXPECT_FALSE(printer.Recording());
    EXPECT_EQ(printer.PageCount(), 1);

    // Stays -1 if the hook is never called, which no page count could be mistaken for.
    int shownWithPages = -1;
    TPreviewPrinter::SetPreviewHook([&](TPreviewPrinter& p) {
        EXPECT_FALSE(p.Recording());
        shownWithPages = p.PageCount();
    });
    RunScript(printer, "CNCN");
    printer.Preview();
    // The hook is static and this one refers to a local variable, so it must be removed before the
    // test returns.
    TPreviewPrinter::SetPreviewHook(nullptr);
    EXPECT_EQ(shownWithPages, 2);
}

TEST_F(RecordingTest, LoadedAppliesThePageSetupThroughTheHook) {
    TPreviewPrinter printer;
    printer.Loaded(); // no window library: nothing changes
    EXPECT_EQ(printer.TextOptions().MarginLeft, 1.0);
    // Set on the class and not on one printer, so it is cleared again below; otherwise Loaded on
    // later printers would change their margins too.
    TPreviewPrinter::SetLoadedHook([](TPreviewPrinter& p) { p.TextOptions().MarginLeft = 2.0; });
    printer.Loaded();
    TPreviewPrinter::SetLoadedHook(nullptr);
    EXPECT_EQ(printer.TextOptions().MarginLeft, 2.0);
}

} // namespace
} // namespace zr::test
