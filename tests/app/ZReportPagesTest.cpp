/*
 * Checks which pages an export writes and how the files of a page set are named, by running
 * zreport and looking at what it leaves. Each test gets a temporary folder of its own: Export puts
 * the output there and Files lists the result. PDF output is read back with poppler's tools, JSON
 * is parsed, and page files are checked by name.
 */
#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// --pages and the names of page files, on a report of twelve pages.
class ZReportPages : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveProgram(QStringLiteral("pdfinfo")) || !HaveProgram(QStringLiteral("pdftotext")))
            GTEST_SKIP() << "poppler-utils are not installed";
    }
    QString Out(const QString& name) const { return folder_.filePath(name); }
    // Sorted by name, without hidden files. Lists compared with it must keep that order:
    // beyond.partial-1.png comes before beyond.partial.json, as '-' sorts before '.'.
    QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files, QDir::Name); }
    ZReportRun Export(const QString& output, const QStringList& more = {}) const {
        return RunZReport(QStringList{"export", DataPath("app/pages.ini"), "-o", Out(output),
                                      "--dpi", "72", "--png-dpi", "72"} +
                          more);
    }

    QTemporaryDir folder_;
};

TEST_F(ZReportPages, OnlyTheChosenPagesAreWrittenInEveryFormat) {
    ASSERT_EQ(Export("all.pdf").ExitCode, 0);
    ASSERT_EQ(PdfPageCount(Out("all.pdf")), 12);

    ASSERT_EQ(Export("some.pdf", {"--pages", "3-5,9"}).ExitCode, 0);
    EXPECT_EQ(PdfPageCount(Out("some.pdf")), 4);
    // pdftotext ends each page with a form feed, so index 0 is the first chosen page, 3, and index
    // 3 is the fourth, 9.
    const QStringList pages = PdfText(Out("some.pdf")).split(u'\f');
    EXPECT_TRUE(pages[0].contains(u"Sid: 3"));
    EXPECT_TRUE(pages[3].contains(u"Sid: 9"));

    ASSERT_EQ(Export("some.json", {"--pages", "3-5,9"}).ExitCode, 0);
    QFile json(Out("some.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(json.readAll())["pages"].toArray().size(), 4);

    for (const QString format : {"png", "svg"}) {
        const ZReportRun run = Export("some." + format, {"--pages", "3-5,9"});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        // Files are numbered by their place in the output, not by the report's page: page 9 is in
        // some-4, and four pages need only one digit.
        for (const QString page : {"1", "2", "3", "4"})
            EXPECT_TRUE(QFile::exists(Out("some-" + page + "." + format))) << page.toStdString();
        EXPECT_FALSE(QFile::exists(Out("some-5." + format)));
    }
}

TEST_F(ZReportPages, ABadListIsAUsageErrorAndAPageBeyondTheLastFailsTheRun) {
    // A list that cannot be used as written exits with 2; the well-formed 11-13 further down exits
    // with 1, since it fails only while the report runs.
    for (const char* list : {"0", "9-3", "x", ""}) {
        const ZReportRun run = Export("bad.pdf", {"--pages", list});
        EXPECT_EQ(run.ExitCode, 2) << list;
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("zreport: --pages '%1': ").arg(list)))
            << run.Err.toStdString();
    }
    for (const QString format : {"pdf", "json", "png"}) {
        const ZReportRun run = Export("beyond." + format, {"--pages", "11-13"});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(run.Err.contains(u"Page 13 is not printed: the document has only 12 pages"))
            << run.Err.toStdString();
    }
    // Pages 11 and 12 reached the output before the run failed.
    EXPECT_EQ(Files(), (QStringList{"beyond.partial-1.png", "beyond.partial-2.png",
                                    "beyond.partial.json", "beyond.partial.pdf"}));
}

// Page files are numbered as wide as the page count, so that they sort in page order; the
// pages of an earlier set named without the zeros go.
TEST_F(ZReportPages, PageFileNumbersAreAsWideAsThePageCount) {
    // The first two stand for pages of an earlier set. The new names, list-01 to list-12, do not
    // overwrite them, so they are gone only if the export removes them.
    for (const QString earlier : {"list-1.png", "list-2.png", "list-2024.png"}) {
        QFile file(Out(earlier));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(Export("list.png").ExitCode, 0);
    QStringList expected;
    for (int page = 1; page <= 12; ++page)
        expected << QStringLiteral("list-%1.png").arg(page, 2, 10, QChar(u'0'));
    expected << "list-2024.png"; // no page of a set: its number does not run on
    EXPECT_EQ(Files(), expected);
}

} // namespace
} // namespace zr::test
