#include "platform/graphics/PageFileSet.h"
#include "SamplePages.h"
#include "platform/Exception.h"
#include "platform/graphics/FileTarget.h"
#include "platform/graphics/PngFileTarget.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace zr::test {
namespace {

class PageFileSetTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder_.filePath(name); }
    QStringList Files() const {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QTemporaryDir folder_;
};

// The pages of an earlier set that the new one does not replace go; everything else stays.
TEST_F(PageFileSetTest, ANewSetReplacesTheEarlierSetAsAWhole) {
    const struct Case {
        const char* what;
        QString output;
        QStringList earlier;
        int pages;
        QStringList after;
    } cases[] = {
        {"a shorter set",
         "out.png",
         {"out-1.png", "out-2.png", "out-3.png", "out-4.png", "out-5.png"},
         3,
         {"out-1.png", "out-2.png", "out-3.png"}},
        {"one page after many", "out.png", {"out-1.png", "out-2.png"}, 1, {"out.png"}},
        {"many pages after one", "out.png", {"out.png"}, 2, {"out-1.png", "out-2.png"}},
        {"names with leading zeros", "out.png", {"out-01.png", "out-02.png"}, 1, {"out.png"}},
        {"the earlier names without an extension",
         "out",
         {"out-1.", "out-2.", "out-3."},
         2,
         {"out-1", "out-2"}},
        {"files that are no pages of the set",
         "out.png",
         {"out-1.png", "out-2.png", "out-4.png", "out-notes.png", "other-1.png", "out.png.bak",
          "out-1.svg", "xout-1.png"},
         1,
         {"other-1.png", "out-1.svg", "out-4.png", "out-notes.png", "out.png", "out.png.bak",
          "xout-1.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        for (const QString& name : c.earlier)
            WriteFile(folder.filePath(name), "earlier");
        PngFileTarget target(folder.filePath(c.output), kPaper);
        Print(target, SamplePages(c.pages));
        QStringList after = c.after;
        after.sort();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), after);
        const QStringList written = PageFileSet::Names(c.output, c.pages);
        for (const QString& name : after) {
            const QByteArray content = ReadAll(folder.filePath(name));
            EXPECT_EQ(content == "earlier", !written.contains(name)) << name.toStdString();
        }
    }
}

TEST_F(PageFileSetTest, AnEarlierPageThatIsALinkStays) {
    WriteFile(Path("elsewhere.png"), "earlier");
    ASSERT_TRUE(QFile::link(Path("elsewhere.png"), Path("out-3.png")));
    const auto target = FileTarget::ForFile(Path("out.png"), kPaper);
    Print(*target, SamplePages(2));
    EXPECT_EQ(Files(), (QStringList{"elsewhere.png", "out-1.png", "out-2.png", "out-3.png"}));
    EXPECT_EQ(ReadAll(Path("elsewhere.png")), "earlier");
}

// Each page goes to a file of its own as soon as it is drawn, so that no more pages wait in
// memory than there are cores drawing them; the set takes its names only when it is whole.
TEST_F(PageFileSetTest, PagesAreWrittenAsTheyCome) {
    const int drawing = int(std::max(1u, std::thread::hardware_concurrency()));
    for (const char* name : {"out.png", "out.svg"}) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        const auto target = FileTarget::ForFile(folder.filePath(name), kPaper);
        target->BeginDoc(PrintJob{QStringLiteral("Sample")});
        for (const TMetafile& page : SamplePages(drawing + 2))
            target->AddPage(page);
        const QStringList written = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(written.size(), 3);
        for (const QString& file : written)
            EXPECT_GT(QFileInfo(folder.filePath(file)).size(), 100) << file.toStdString();
        EXPECT_FALSE(written.contains(name));

        // A new job drops the unfinished one with its files.
        target->BeginDoc(PrintJob{QStringLiteral("Sample")});
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
        target->AddPage(SamplePage(QStringLiteral("one")));
        target->EndDoc();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}

// A PNG page of more than 200 million pixels is refused with its size and what makes it
// smaller: before the run from the paper, and for a page recorded for another device.
TEST_F(PageFileSetTest, ARasterPageAboveTheLimitIsRefused) {
    try {
        FileTarget::ForFile(Path("big.png"), PaperSetup{600, QPageSize(QPageSize::A0)});
        ADD_FAILURE() << "A0 at 600 dpi";
    } catch (const Exception& e) {
        for (const char* part : {"big.png", "19866 by 28087 pixels", "200 megapixels", "--png-dpi"})
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(part))) << e.what();
    }
    EXPECT_NO_THROW(
        FileTarget::ForFile(Path("a4.png"), PaperSetup{1200, QPageSize(QPageSize::A4)}));
    for (const char* vector : {"big.pdf", "big.svg", "big.json"})
        EXPECT_NO_THROW(
            FileTarget::ForFile(Path(vector), PaperSetup{1200, QPageSize(QPageSize::A0)}));

    const auto target = FileTarget::ForFile(Path("out.png"), kPaper);
    TMetafile huge;
    huge.Metrics = {10, 10, 200000, 200000}; // 20,000 inches square at 100 dpi
    target->BeginDoc(PrintJob{QStringLiteral("Huge")});
    target->AddPage(SamplePage(QStringLiteral("first")));
    try {
        target->AddPage(huge);
        ADD_FAILURE() << "a page of 2 million pixels square";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"2000000 by 2000000 pixels")) << e.what();
    }
    EXPECT_EQ(Files(), QStringList{}); // the first page's file is gone with the job
}

} // namespace
} // namespace zr::test
