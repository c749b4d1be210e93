/*
 * Checks how a text such as "3-5,9" becomes a set of pages, and how the printer applies it. Parse
 * turns the text into a PageSelection or throws; Contains answers for one page and Last gives the
 * page a document must reach. TPrinter then filters the pages drawn in each job with the selection
 * before they come to its target.
 */
#include "platform/graphics/PageSelection.h"
#include "PrinterFixture.h"
#include "SamplePages.h"
#include "platform/Exception.h"
#include "platform/graphics/FileTarget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Spaces around numbers and dashes are ignored, and a range may begin and end on the same page, as
// 12 - 12 does.
TEST(PageSelectionTest, ReadsPagesAndRanges) {
    const PageSelection pages = PageSelection::Parse(QStringLiteral("3-5, 9,12 - 12"));
    EXPECT_FALSE(pages.All());
    EXPECT_EQ(pages.Last(), 12);
    for (int page : {3, 4, 5, 9, 12})
        EXPECT_TRUE(pages.Contains(page)) << page;
    for (int page : {1, 2, 6, 8, 10, 13})
        EXPECT_FALSE(pages.Contains(page)) << page;
    // A selection made without a text contains every page.
    EXPECT_TRUE(PageSelection().Contains(1000));

    // A range without an end runs on past any page, so Last can only give its beginning.
    const PageSelection toTheEnd = PageSelection::Parse(QStringLiteral("1,4 -"));
    EXPECT_EQ(toTheEnd.Last(), 4); // the document must reach page 4
    for (int page : {1, 4, 5, 100000})
        EXPECT_TRUE(toTheEnd.Contains(page)) << page;
    for (int page : {2, 3})
        EXPECT_FALSE(toTheEnd.Contains(page)) << page;
}

// The message quotes the part at fault and not the whole text: "2,0-3" names "0-3", and "3," names
// the empty part after the comma. A number too large for a page is reported like a text that is no
// number.
TEST(PageSelectionTest, RefusesWhatIsNoPageOrRange) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"0", "\"0\": pages are counted from 1"},
        {"2,0-3", "\"0-3\": pages are counted from 1"},
        {"9-3", "\"9-3\": the range ends before it begins"},
        {"", "\"\" is not a page or a range of pages such as 3-5"},
        {"3,", "\"\" is not a page or a range of pages such as 3-5"},
        {"x", "\"x\" is not a page or a range of pages such as 3-5"},
        {"-", "\"-\" is not a page or a range of pages such as 3-5"},
        {"-4", "\"-4\" is not a page or a range of pages such as 3-5"},
        {"1-2-3", "\"1-2-3\" is not a page or a range of pages such as 3-5"},
        {"99999999999", "\"99999999999\" is not a page or a range of pages such as 3-5"},
    };
    for (const auto& c : cases) {
        try {
            PageSelection::Parse(QString::fromUtf8(c.text));
            ADD_FAILURE() << c.text;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

using PrinterPageSelectionTest = PrinterFixture;

// The printer passes the chosen pages of each job on; a job that ends before the last chosen
// page fails and leaves no file.
TEST_F(PrinterPageSelectionTest, OnlyTheChosenPagesReachTheTarget) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.json"));
    TPrinter& printer = TPrinter::Global();
    printer.SetTarget(FileTarget::ForFile(path, kPaper));
    printer.SetPageSelection(PageSelection::Parse(QStringLiteral("2-3,5")));
    const auto printPages = [&](int count) {
        printer.BeginDoc();
        for (const TMetafile& page : SamplePages(count))
            printer.DrawPage(page);
        printer.EndDoc();
    };
    printPages(5);
    // Of five pages drawn, 2, 3 and 5 were chosen, so JobPages counts 3.
    EXPECT_EQ(printer.JobPages(), 3);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray pages = QJsonDocument::fromJson(file.readAll())["pages"].toArray();
    ASSERT_EQ(pages.size(), 3);
    // The third page in the file is page 5 of the document: chosen pages close up, and page 4
    // leaves no gap.
    EXPECT_EQ(pages[2]["ops"][0]["text"].toString(), "5");
    file.close();

    // The first job's file has to go, or the last check could not tell whether the failed job
    // wrote one.
    ASSERT_TRUE(QFile::remove(path));
    try {
        // Pages 2 and 3 are chosen and drawn before the job turns out to be too short for page 5,
        // so there is output to discard.
        printPages(4);
        ADD_FAILURE() << "page 5 of 4";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Page 5 is not printed: the document has only 4 pages");
    }
    // The global printer must be out of the job after the failure, ready for another BeginDoc.
    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace zr::test
