/*
 * Checks how the one global printer picks its page metrics, lists its printers and guards the
 * order of job steps. The fixture resets target, index, copies and page selection around each
 * test. Orientation, the virtual printer and the chosen paper are not reset there, so a test that
 * changes them puts them back itself. Tests that need a working printer install a file target in a
 * temporary folder and so need no queue on the machine.
 */
#include "platform/graphics/TPrinter.h"
#include "PrinterFixture.h"
#include "platform/Exception.h"
#include "platform/graphics/FileTarget.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

class TPrinterTest : public PrinterFixture {
protected:
    TPrinter& printer = TPrinter::Global();
};

// Fails both when the call returns and when the message differs. Only Exception is caught; another
// type passes through and fails the test in gtest.
void ExpectError(const std::function<void()>& call, const QString& message) {
    try {
        call();
        ADD_FAILURE() << "no error, expected " << message.toStdString();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

TEST_F(TPrinterTest, WithoutAPrinterEveryJobStepFails) {
    // Without a scheduler to ask, the error says why there is no printer.
    const QString none = printer.QueueError().isEmpty()
                             ? QStringLiteral("There is no default printer currently selected")
                             : printer.QueueError();
    ExpectError([&] { printer.Metrics(); }, none);
    ExpectError([&] { printer.SetOrientation(TPrinterOrientation::poLandscape); }, none);
    ExpectError([&] { printer.BeginDoc(); }, none);
    EXPECT_FALSE(printer.CanCopy());
    // Valid indexes run from 0 to size - 1, and -1 means none, so the size itself and -2 are the
    // nearest values outside on either side.
    ExpectError([&] { printer.SetPrinterIndex(printer.Printers().size()); },
                QStringLiteral("Printer index out of range"));
    ExpectError([&] { printer.SetPrinterIndex(-2); }, QStringLiteral("Printer index out of range"));
}

// Without a printer, a run that only shows its pages lays them out for the virtual printer's
// paper at its resolution; it prints nothing, and a printer that is there takes its place.
TEST_F(TPrinterTest, TheVirtualPrinterStandsInOnlyForAMissingPrinter) {
    printer.AllowVirtualPrinter(true);
    // The printer outlives the test, so the guard undoes both settings even when the test is left
    // early.
    const auto disallow = qScopeGuard([&] {
        printer.AllowVirtualPrinter(false);
        printer.VirtualPaper = PaperSetup();
    });
    EXPECT_TRUE(printer.Virtual());
    printer.SetOrientation(TPrinterOrientation::poPortrait);
    // A4 is 210 by 297 mm: 210 / 25.4 * 600 = 4960.6, rounded to 4961, and 297 mm gives 7016.
    // Landscape swaps the two.
    EXPECT_EQ(printer.Metrics(), (TDeviceMetrics{600, 600, 4961, 7016}));
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(printer.Metrics(), (TDeviceMetrics{600, 600, 7016, 4961}));
    printer.SetOrientation(TPrinterOrientation::poPortrait);
    printer.VirtualPaper.Size = QPageSize(QPageSize::Letter);
    // Letter is 8.5 by 11 inches, times 600.
    EXPECT_EQ(printer.Metrics(), (TDeviceMetrics{600, 600, 5100, 6600}));
    EXPECT_THROW(printer.BeginDoc(), Exception);
    EXPECT_FALSE(printer.CanCopy());

    QTemporaryDir dir;
    printer.SetTarget(FileTarget::ForFile(dir.filePath(QStringLiteral("out.pdf"))));
    EXPECT_FALSE(printer.Virtual());
    // A4 again although VirtualPaper is still Letter: that paper does not apply to a real target.
    EXPECT_EQ(printer.Metrics(), (TDeviceMetrics{600, 600, 4961, 7016}));
    printer.SetTarget(nullptr);
    printer.SetPrinterIndex(-1);

    printer.AllowVirtualPrinter(false);
    EXPECT_FALSE(printer.Virtual());
    EXPECT_THROW(printer.Metrics(), Exception);
}

// Paper chosen in printer setup: the current printer's pages at its resolution on that paper.
TEST_F(TPrinterTest, ThePaperChosenInSetupIsThePrintersPage) {
    QTemporaryDir dir;
    printer.SetTarget(FileTarget::ForFile(dir.filePath(QStringLiteral("out.pdf"))));
    const auto unchosen = qScopeGuard([&] { printer.SetPaperSize(std::nullopt); });
    printer.SetPaperSize(QPageSize(QPageSize::A5));
    // A5 is 148 by 210 mm, which gives 3496 by 4961 at 600 dpi.
    EXPECT_EQ(printer.Metrics(), (TDeviceMetrics{600, 600, 3496, 4961}));
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(printer.Metrics(), (TDeviceMetrics{600, 600, 4961, 3496}));
    printer.SetOrientation(TPrinterOrientation::poPortrait);
    // No chosen size brings back the target's own A4 page.
    printer.SetPaperSize(std::nullopt);
    EXPECT_EQ(printer.Metrics(), (TDeviceMetrics{600, 600, 4961, 7016}));
}

TEST_F(TPrinterTest, AFileTargetIsTheCurrentPrinterListedAfterTheQueues) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    // Counted before the target is set, so the test holds for any number of queues: with two, the
    // target gets index 2 in a list of three.
    const int queues = int(printer.Printers().size());
    printer.SetTarget(FileTarget::ForFile(path));
    EXPECT_EQ(printer.Printers().size(), queues + 1);
    EXPECT_EQ(printer.Printers().last(), path);
    EXPECT_EQ(printer.PrinterIndex(), queues);
    EXPECT_TRUE(printer.CanCopy());
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(printer.Metrics(), (TDeviceMetrics{600, 600, 7016, 4961}));
    printer.SetOrientation(TPrinterOrientation::poPortrait);

    printer.SetTarget(nullptr);
    EXPECT_EQ(printer.Printers().size(), queues);
    EXPECT_EQ(printer.Target(), nullptr);
}

TEST_F(TPrinterTest, JobStepsInTheWrongOrderFail) {
    QTemporaryDir dir;
    printer.SetTarget(FileTarget::ForFile(dir.filePath(QStringLiteral("out.json"))));
    const QString notPrinting = QStringLiteral("Printer is not currently printing");
    ExpectError([&] { printer.NewPage(); }, notPrinting);
    ExpectError([&] { printer.DrawPage(TMetafile()); }, notPrinting);
    ExpectError([&] { printer.EndDoc(); }, notPrinting);
    printer.BeginDoc();
    ExpectError([&] { printer.BeginDoc(); }, QStringLiteral("Printing in progress"));
    ExpectError([&] { printer.SetTarget(nullptr); }, QStringLiteral("Printing in progress"));
    ExpectError([&] { printer.SetPrinterIndex(-1); }, QStringLiteral("Printing in progress"));
    // The refused calls above left the job running. It has to end here, because TearDown also
    // calls SetTarget, which fails during a job.
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
}

TEST_F(TPrinterTest, AFailingTargetEndsTheJob) {
    QTemporaryDir dir;
    // The folder does not exist, yet BeginDoc and DrawPage succeed; the error first comes out of
    // EndDoc.
    printer.SetTarget(FileTarget::ForFile(dir.filePath(QStringLiteral("missing/out.png"))));
    printer.BeginDoc();
    TMetafile page;
    page.Metrics = printer.Metrics();
    printer.DrawPage(page);
    EXPECT_THROW(printer.EndDoc(), Exception);
    EXPECT_FALSE(printer.Printing());
    // The failed job leaves the same target ready for a new one.
    EXPECT_NO_THROW(printer.BeginDoc());
    printer.Abort();
}

} // namespace
} // namespace zr::test
