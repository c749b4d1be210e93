/*
 * Checks what leaves the preview window: printed pages, saved files and the new window after a
 * printer setup. The fixtures build on each other: PrintFromPreview points the global printer at a
 * PDF file in a temporary folder, and DemoPreview adds a database, a locale and a connection for a
 * real report. A modal dialog or window blocks the call that opens it, so its answer is queued
 * with WhenModal beforehand. Page counts are read back from the written files with pdfinfo, and
 * tests that use it are skipped where it is not installed.
 */
#include "PreviewFormFixture.h"
#include "platform/Exception.h"
#include "platform/FormatSettings.h"
#include "platform/graphics/FileTarget.h"
#include "print/zrprn.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Gives -1 when the output has no page count, which no expected count can equal.
int PdfPageCount(const QString& path) {
    const QString info = RunProgram(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Accepts or cancels the print dialog when it comes up.
void AnswerPrintDialog(bool accept) {
    WhenModal([accept](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        // Some other modal window is on top; false keeps the timer polling for the dialog.
        if (!dialog)
            return false;
        accept ? dialog->accept() : dialog->reject();
        // True stops the timer, so one call answers one dialog and each further click needs its
        // own.
        return true;
    });
}

class PrintFromPreview : public PreviewFormTest {
protected:
    void SetUp() override {
        PreviewFormTest::SetUp();
        TPreviewForm::Install();
        ASSERT_TRUE(folder_.isValid());
        // Printing goes to a PDF file, which the print dialog offers as its print to file.
        pdf_ = folder_.filePath(QStringLiteral("printed.pdf"));
        TPrinter::Global().SetTarget(FileTarget::ForFile(pdf_));
    }
    void TearDown() override {
        // The preview hook is shared by all preview printers and would otherwise stay set for
        // later tests.
        TPreviewPrinter::SetPreviewHook(nullptr);
        PreviewFormTest::TearDown();
    }
    QTemporaryDir folder_;
    QString pdf_;
};

TEST_F(PrintFromPreview, PrintSendsEveryPageInTheCopiesOfThePreviewPrinter) {
    if (!HaveProgram(QStringLiteral("pdfinfo")))
        GTEST_SKIP() << "poppler-utils are not installed";
    TPreviewPrinter printer;
    Record(printer, Pages(3));
    printer.Copies = 1;
    auto form = Open(printer);
    // Cancelled first: no file may appear, which also shows that the file counted below comes from
    // the second click.
    AnswerPrintDialog(false);
    QTest::mouseClick(form->PrintBut, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(pdf_));
    AnswerPrintDialog(true);
    QTest::mouseClick(form->PrintBut, Qt::LeftButton);
    EXPECT_EQ(PdfPageCount(pdf_), 3);
}

TEST_F(PrintFromPreview, ConfirmedSetupOpensANewWindowOnPageOne) {
    TPreviewPrinter printer;
    Record(printer, Pages(3));
    auto form = Open(printer);
    // 200% and the last page differ from what a new window starts with, so carrying either over
    // would be noticed.
    ChooseZoom(*form, 9);
    QTest::mouseClick(form->LastPageSpeed, Qt::LeftButton);

    // Cancelled: nothing changes.
    AnswerPrintDialog(false);
    QTest::mouseClick(form->PrintSetupBut, Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->CurrentPage, 2);
    EXPECT_EQ(form->StatusText(0), "200%");

    // Confirmed: this window closes and a new one shows the same pages from page 1.
    struct Seen {
        TPreviewForm* form = nullptr;
        int page = -1;
        QString zoom;
        const TPreviewPrinter* printer = nullptr;
    };
    // Shared with the callback, whose timer may still be polling after a failed test has returned.
    auto seen = std::make_shared<Seen>();
    AnswerPrintDialog(true);
    TPreviewForm* first = form.get();
    // Queued next to the dialog's answer, and both timers run side by side. This one passes over
    // the dialog, the first window and a window not yet shown.
    WhenModal([seen, first](QWidget* modal) {
        auto* second = qobject_cast<TPreviewForm*>(modal);
        if (!second || second == first || !second->isVisible())
            return false;
        *seen = {second, second->CurrentPage, second->StatusText(0), second->PreviewPrinter};
        // The values are copied before the click, which ends the modal run and lets the mouse
        // click below return.
        second->CloseBut->click();
        return true;
    });
    QTest::mouseClick(form->PrintSetupBut, Qt::LeftButton);
    // The pointer is only compared with null, as the second window may be gone by now.
    ASSERT_NE(seen->form, nullptr);
    EXPECT_EQ(seen->page, 0);
    EXPECT_EQ(seen->printer, &printer);
    EXPECT_NE(seen->zoom, "200%"); // the preview printer's "Hel sida", not this window's zoom
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(printer.PageCount(), 3); // the pages are not laid out again
}

TEST_F(PrintFromPreview, CustomZoomOpensAtZoomVal) {
    TPreviewPrinter printer;
    Record(printer, Pages(2));
    printer.ZoomOption = TZoomOption::zoCustom;
    // ZoomVal is a percentage: 150 appears as "150%" under entry 2, "Anpassad".
    printer.ZoomVal = 150;
    printer.ShowGrid = true;
    auto seen = std::make_shared<std::tuple<int, QString, bool>>();
    WhenModal([seen](QWidget* modal) {
        auto* form = qobject_cast<TPreviewForm*>(modal);
        if (!form || !form->isVisible())
            return false;
        *seen = {form->ZoomBox->currentIndex(), form->StatusText(0), form->GridBut->isChecked()};
        form->close();
        return true;
    });
    // Returns once the callback has closed the window, so the values are in place for the checks.
    printer.Preview();
    EXPECT_EQ(std::get<0>(*seen), 2);
    EXPECT_EQ(std::get<1>(*seen), "150%");
    EXPECT_TRUE(std::get<2>(*seen));
}

TEST_F(PrintFromPreview, SavingRefusesOtherFileTypes) {
    TPreviewPrinter printer;
    Record(printer, Pages(1));
    auto form = Open(printer);
    for (const char* name : {"pages.txt", "pages.json", "pages"}) {
        const QString path = folder_.filePath(QString::fromLatin1(name));
        EXPECT_THROW(form->SaveToFile(path), Exception) << name;
        // The refusal has to come before the file is created, leaving nothing behind.
        EXPECT_FALSE(QFileInfo::exists(path)) << name;
    }
}

TEST_F(PrintFromPreview, APreviewWithoutPagesSavesOneBlankPage) {
    if (!HaveProgram(QStringLiteral("pdfinfo")))
        GTEST_SKIP() << "poppler-utils are not installed";
    TPreviewPrinter printer;
    Record(printer, {});
    auto form = Open(printer);
    const QString path = folder_.filePath(QStringLiteral("empty.pdf"));
    form->SaveToFile(path);
    // PageCount is 0 here, yet the file has one page.
    EXPECT_EQ(PdfPageCount(path), 1);
}

// The demo orders report, run through the print entry with preview on.
class DemoPreview : public PrintFromPreview {
protected:
    void SetUp() override {
        // Comes first because the database is placed in folder_ of the base fixture.
        PrintFromPreview::SetUp();
        if (!HaveProgram(QStringLiteral("sqlite3")))
            GTEST_SKIP() << "the sqlite3 program is needed to build the demo database";
        database_ = folder_.filePath(QStringLiteral("demo.sqlite"));
        QProcess sqlite;
        // The script reaches sqlite3 as standard input and must be set before the start.
        sqlite.setStandardInputFile(SourceDir() + QStringLiteral("/examples/demo.sql"));
        sqlite.start(QStringLiteral("sqlite3"), {database_});
        ASSERT_TRUE(sqlite.waitForFinished(60000));
        ASSERT_EQ(sqlite.exitCode(), 0);
        // The same locale as the export's --locale sv_SE below. Different number or date formats
        // could change the layout and so the page count.
        SetCurrentFormatSettings(FormatSettings::FromLocale(QStringLiteral("sv_SE")));
        SetReportConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + database_);
    }
    void TearDown() override {
        SetCurrentFormatSettings(FormatSettings::FromLocale());
        PrintFromPreview::TearDown();
    }
    QString Template() const { return SourceDir() + QStringLiteral("/examples/orders.ini"); }
    // Runs the report with preview on; the hook stands in for the window's modal run.
    void RunWithPreview(TPreviewPrinter::PreviewHook hook) {
        // Replaces the hook set by SetUp, so no modal window opens and the caller's function gets
        // the recorded pages.
        TPreviewPrinter::SetPreviewHook(std::move(hook));
        // The report reads its rows through this, so it must exist before the run and is freed
        // after it.
        ASSERT_TRUE(CreateDataAccess());
        PrintReportFile(Template(), QString(), 1, true);
        FreeDataAccess();
    }
    QString database_;
};

TEST_F(DemoPreview, SavedPdfHasThePagesOfTheExport) {
    if (!HaveProgram(QStringLiteral("pdfinfo")))
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString saved = folder_.filePath(QStringLiteral("saved.pdf"));
    int recorded = 0;
    RunWithPreview([&](TPreviewPrinter& printer) {
        // Never shown: saving needs only the form and its printer.
        TPreviewForm form;
        form.PreviewPrinter = &printer;
        form.SaveToFile(saved);
        // Read inside the hook, while the printer of the report run is at hand.
        recorded = printer.PageCount();
    });
    const QString exported = folder_.filePath(QStringLiteral("exported.pdf"));
    int exitCode = -1;
    RunProgram(BuildDir() + QStringLiteral("/app/zreport"),
               {"export", Template(), "-o", exported, "--connect",
                QStringLiteral("Provider=SQLite;Data Source=") + database_, "--locale", "sv_SE"},
               &exitCode);
    ASSERT_EQ(exitCode, 0);
    // With a single page the counts could agree by chance.
    EXPECT_GT(recorded, 1);
    EXPECT_EQ(PdfPageCount(saved), recorded);
    EXPECT_EQ(PdfPageCount(saved), PdfPageCount(exported));
}

// A picture of the window on the demo report, kept in the build folder for people to look
// at: preview_ui/orders_preview-<platform>.png (under xvfb-run the platform is xcb).
TEST_F(DemoPreview, Screenshot) {
    QImage shot;
    RunWithPreview([&](TPreviewPrinter& printer) {
        TPreviewForm form;
        form.PreviewPrinter = &printer;
        form.setWindowState(Qt::WindowNoState);
        form.resize(1100, 850);
        form.ScrollBox1Resize();
        form.show();
        // A failed ASSERT leaves only this lambda, not the test. The picture then stays null,
        // which the check after the run catches.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Gives the window time to finish painting before it is grabbed.
        QTest::qWait(100);
        shot = form.grab().toImage();
    });
    ASSERT_FALSE(shot.isNull());
    const QString folder = BuildDir() + QStringLiteral("/preview_ui");
    // Also succeeds when the folder is already there.
    QDir().mkpath(folder);
    const QString path =
        folder + QStringLiteral("/orders_preview-%1.png").arg(QGuiApplication::platformName());
    EXPECT_TRUE(shot.save(path));
}

} // namespace
} // namespace zr::test
