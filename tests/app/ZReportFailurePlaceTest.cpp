/*
 * Writes small templates into a temporary folder, exports them with the zreport program and checks
 * what a failure says on standard error. One test pins the whole message for a bad number in a
 * separate data file; the other feeds in damaged pictures and requires the program's own message
 * to come first.
 */
#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// A failed run says on standard error what failed and, on a second line, where.
TEST(ZReportFailurePlace, TheSecondLineNamesFileSectionLineAndRecord) {
    QTemporaryDir folder;
    QFile rows(folder.filePath("rader.txt"));
    ASSERT_TRUE(rows.open(QIODevice::WriteOnly));
    rows.write("TEXT,20,#STARTROW#,10,,0\nDECIMAL2,150,#STARTROW#,1O,,30\n");
    rows.close();
    QFile report(folder.filePath("lista.ini"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    // The query gives two records, and the bad line already fails on the first, hence "record 1"
    // below.
    report.write("; Lista\n[General]\nSTARTROW=40\n\n[RowData]\n"
                 "SELECT 'a', '1' UNION ALL SELECT 'b', '2'\nDATAFILE=rader.txt\n");
    report.close();
    const ZReportRun run = RunZReport(
        {"export", report.fileName(), "-o", folder.filePath("lista.json")}, folder.path());
    EXPECT_EQ(run.ExitCode, 1);
    // The place names rader.txt, not the template that refers to it, and quotes the line as
    // written, with #STARTROW# not replaced.
    EXPECT_EQ(run.Err,
              "Print error: '1O' is not a valid integer value\n"
              "  in rader.txt, [RowData] line 2: DECIMAL2,150,#STARTROW#,1O,,30 (record 1)\n"
              "The pages printed before the error are in \"" +
                  folder.filePath("lista.partial.json") + "\"\n");
}

// The image readers' own messages stay off standard error: a picture cut short fails with
// our message alone.
TEST(ZReportFailurePlace, APictureThatFailsSaysOnlyOurMessage) {
    QTemporaryDir folder;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    for (const char* format : {"PNG", "JPEG"}) {
        SCOPED_TRACE(format);
        const QByteArray bytes = EncodedImage(image, format);
        // An empty result would mean that the format could not be encoded, and the test would then
        // check no cut picture.
        ASSERT_FALSE(bytes.isEmpty());
        QFile report(folder.filePath("bild.ini"));
        ASSERT_TRUE(report.open(QIODevice::WriteOnly));
        // X'...' is SQLite's literal for binary data. Half the bytes keep the start of the file,
        // by which its format is recognised, but the picture data ends too early. Opening with
        // WriteOnly replaces the template of the previous format.
        report.write("[General]\nSTARTROW=20\n[RowData]\nSELECT X'" +
                     bytes.first(bytes.size() / 2).toHex() + "'\nIMAGE,10,#STARTROW#,40,20\n");
        report.close();
        const ZReportRun run = RunZReport(
            {"export", report.fileName(), "-o", folder.filePath("bild.json")}, folder.path());
        EXPECT_EQ(run.ExitCode, 1);
        // Checking the start catches any reader message printed before ours; the detail after the
        // colon is left open.
        EXPECT_TRUE(run.Err.startsWith("Print error: IMAGE: the value is no picture: "))
            << run.Err.toStdString();
    }
}

} // namespace
} // namespace zr::test
