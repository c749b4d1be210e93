/*
 * Prints recordings through a real CUPS queue and checks what comes out as PDF files in a folder.
 * The fixture takes queue and folder from the environment, skips when they are not set, and
 * selects the queue on the global TPrinter that the recordings then use. Printing is asynchronous,
 * so the tests poll the folder and read the files with pdfinfo. They recognise their own output by
 * a title that holds the process id, as the folder may keep files of other tests and runs.
 */
#include "PrintFixture.h"
#include "preview/PrevPrinter.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <cups/cups.h>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// An unset variable gives an empty string, which SetUp takes as not configured.
QString Env(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

// The pdfinfo field of a PDF file.
QString PdfInfo(const QString& path, const QString& field) {
    const QString info = RunProgram(QStringLiteral("pdfinfo"), {path});
    // The colon belongs to the match, so "Page" would not find "Page size:". For "Pages", the line
    // "Pages:   6" loses its first 6 characters and is trimmed to "6".
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    // An absent field is empty text, which ArrivedPages turns into 0 pages with toInt.
    return {};
}

// Pages of the PDF files with the title that have arrived in folder, waiting until there are
// at least pages of them or the time is up.
int ArrivedPages(const QString& folder, const QString& title, int pages) {
    QElapsedTimer timer;
    timer.start();
    int arrived = 0;
    while (timer.elapsed() < 90000) {
        // Counting restarts in each round because the scan sees all files again; a sum carried
        // over would count early files twice.
        arrived = 0;
        for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}))
            if (PdfInfo(file.filePath(), QStringLiteral("Title")).contains(title))
                arrived += PdfInfo(file.filePath(), QStringLiteral("Pages")).toInt();
        if (arrived >= pages)
            break;
        QThread::msleep(250);
    }
    // When the 90 seconds run out this is the last count, so a failing test shows how many pages
    // did arrive.
    return arrived;
}

// The jobs the queue has been given so far.
int JobsSent(const QString& queue) {
    cups_job_t* jobs = nullptr;
    // The 0 asks for the jobs of all users, and CUPS_WHICHJOBS_ALL includes finished ones, so a
    // job that completes quickly is still counted.
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

class CupsPrintTest : public PrinterFixture {
protected:
    void SetUp() override {
        PrinterFixture::SetUp();
        queue = Env("ZR_CUPS_QUEUE");
        folder = Env("ZR_CUPS_PDF_DIR");
        // A skip or a failed ASSERT in SetUp keeps the test body from running. CUPS_SERVER is read
        // by libcups itself; without it the jobs would go to the default scheduler.
        if (Env("CUPS_SERVER").isEmpty() || queue.isEmpty() || folder.isEmpty())
            GTEST_SKIP() << "no private CUPS scheduler (run through "
                            "tools/services/run-with-services)";
        if (!HaveProgram(QStringLiteral("pdfinfo")))
            GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
        TPrinter& printer = TPrinter::Global();
        // The list is read anew before the lookup; indexOf gives -1 for a queue that is not in it.
        printer.Refresh();
        const int index = int(printer.Printers().indexOf(queue));
        ASSERT_GE(index, 0) << "queue " << queue.toStdString() << " is not listed";
        printer.SetPrinterIndex(index);
    }
    QString queue, folder;
};

TEST_F(CupsPrintTest, AnEmptyRecordingSendsNoJob) {
    const int sent = JobsSent(queue);
    TPreviewPrinter preview;
    preview.BeginDoc();
    preview.EndDoc();
    preview.Copies = 1;
    preview.Print();
    EXPECT_EQ(JobsSent(queue), sent);
}

TEST_F(CupsPrintTest, ARecordingOfThreePagesInTwoCopiesArrivesAsSixPages) {
    TPrinter& printer = TPrinter::Global();

    TPreviewPrinter preview;
    preview.Title = QStringLiteral("ZREPORT CUPS %1").arg(QCoreApplication::applicationPid());
    preview.BeginDoc();
    EXPECT_EQ(preview.PixelsPerInchY(), 600); // recorded for the queue, not the screen
    for (int page = 1; page <= 3; ++page) {
        // BeginDoc has already opened page 1, so only pages 2 and 3 need NewPage.
        if (page > 1)
            preview.NewPage();
        preview.Canvas().TextOut(600, 600, QStringLiteral("Sida %1").arg(page));
    }
    preview.EndDoc();
    // ArrivedPages adds up files, so one PDF of 6 pages and two of 3 both give 6.
    preview.Copies = 2;
    preview.Print();

    // One job of two copies when the queue makes copies, else a job per copy.
    EXPECT_EQ(ArrivedPages(folder, preview.Title, 6), 6)
        << "copies by the queue: " << printer.CanCopy();
}

// The paper chosen in printer setup is the pages' and the job's.
TEST_F(CupsPrintTest, TheChosenPaperReachesTheQueue) {
    TPrinter& printer = TPrinter::Global();
    printer.SetPaperSize(QPageSize(QPageSize::A5));
    // The printer is shared by the whole process, and the guard resets the paper also when an
    // ASSERT leaves the test early.
    const auto unchosen = qScopeGuard([&] { printer.SetPaperSize(std::nullopt); });
    TPreviewPrinter preview;
    preview.Title = QStringLiteral("ZREPORT A5 %1").arg(QCoreApplication::applicationPid());
    preview.BeginDoc();
    // A5 is 148 x 210 mm: 148 / 25.4 * 600 = 3496.06 and 210 / 25.4 * 600 = 4960.6, rounded to
    // 3496 and 4961.
    EXPECT_EQ(preview.PageWidth(), 3496);
    EXPECT_EQ(preview.PageHeight(), 4961);
    preview.Canvas().TextOut(600, 600, QStringLiteral("A5"));
    preview.EndDoc();
    preview.Copies = 1;
    preview.Print();
    // Fatal, since without an arrived file the loop below would check nothing and pass.
    ASSERT_EQ(ArrivedPages(folder, preview.Title, 1), 1);
    for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.pdf")})) {
        if (!PdfInfo(file.filePath(), QStringLiteral("Title")).contains(preview.Title))
            continue;
        const QString size = PdfInfo(file.filePath(), QStringLiteral("Page size"));
        EXPECT_TRUE(size.contains(u"A5")) << size.toStdString();
    }
}

} // namespace
} // namespace zr::test
