/*
 * Prints recorded pages to files in temporary folders and reads the results back: PNG by its
 * pixels, SVG through a renderer, other output by names, bytes and error messages.
 * FileTarget::ForFile picks the kind of target from the path; a job then runs as BeginDoc, AddPage
 * for each page and EndDoc, with Print standing in where the single steps do not matter. A new
 * BeginDoc drops a job left open. After HoldDocument a finished job waits until PlaceDocument or
 * PlacePartial gives it its names.
 */
#include "platform/graphics/FileTarget.h"
#include "SamplePages.h"
#include "platform/Exception.h"
#include "platform/graphics/PageFileSet.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Neither upper case nor a folder in the path matters. With no paper given the target measures A4
// at 600 dots per inch: 210 mm / 25.4 * 600 rounds to 4961 and 297 mm to 7016.
TEST(FileTargetTest, TheFileTypeComesFromTheExtension) {
    for (const char* name : {"out.pdf", "OUT.PNG", "a/b/out.svg", "dump.json"}) {
        const auto target = FileTarget::ForFile(QString::fromLatin1(name));
        EXPECT_EQ(target->Name(), QString::fromLatin1(name));
        EXPECT_TRUE(target->CanCopy());
        EXPECT_EQ(target->Metrics(TPrinterOrientation::poPortrait),
                  (TDeviceMetrics{600, 600, 4961, 7016}));
    }
    // An unknown extension and a missing one are both refused when the target is made, before any
    // page is drawn.
    for (const char* name : {"out.txt", "noextension"}) {
        try {
            FileTarget::ForFile(QString::fromLatin1(name));
            ADD_FAILURE() << name;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(name))) << e.what();
        }
    }
}

// The number goes before the last dot, so two pages of report.v2.svg start with report.v2-1.svg; a
// name without a dot gets it at the end. A count of zero gives no names.
TEST(FileTargetTest, PageFilesAreNumberedUnlessThereIsOnePage) {
    struct Case {
        const char* path;
        int count;
        QStringList names;
    } cases[] = {
        {"out.png", 1, {"out.png"}},
        {"dir/out.png", 3, {"dir/out-1.png", "dir/out-2.png", "dir/out-3.png"}},
        {"report.v2.svg", 2, {"report.v2-1.svg", "report.v2-2.svg"}},
        {"out.png", 0, {}},
        {"out", 2, {"out-1", "out-2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageFileSet::Names(QString::fromLatin1(c.path), c.count), c.names)
            << c.path << " " << c.count;
}

TEST(FileTargetTest, PngWritesAPicturePerPageAtTheResolution) {
    QTemporaryDir dir;
    const auto target = FileTarget::ForFile(dir.filePath(QStringLiteral("out.png")), kPaper);
    Print(*target, {SamplePage(QStringLiteral("one")), SamplePage(QStringLiteral("two"))});
    // Two pages take numbered names, so the plain name must not appear beside them.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.png"))));
    for (const char* name : {"out-1.png", "out-2.png"}) {
        const QImage image(dir.filePath(QString::fromLatin1(name)));
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(413, 583)); // A6 at 100 pixels per inch
        EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
        EXPECT_LT(image.pixelColor(150, 60).lightness(), 200) << name; // the line
        // 100 dots per inch are 100 / 0.0254 = 3937.008 per metre, stored as a whole number, hence
        // the tolerance of 1.
        EXPECT_NEAR(image.dotsPerMeterX(), 3937, 1);
    }

    // A page recorded against another device keeps its size on paper.
    TMetafile screenPage;
    // At 50 units per inch, 100 by 150 units are 2 by 3 inches, which the target's 100 pixels per
    // inch turn into 200 by 300 pixels.
    screenPage.Metrics = {50, 50, 100, 150};
    const auto single = FileTarget::ForFile(dir.filePath(QStringLiteral("one.png")), kPaper);
    Print(*single, {screenPage});
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("one.png"))).size(), QSize(200, 300));
}

TEST(FileTargetTest, SvgWritesADrawingPerPage) {
    QTemporaryDir dir;
    const auto target = FileTarget::ForFile(dir.filePath(QStringLiteral("page.svg")), kPaper);
    Print(*target, {SamplePage(QStringLiteral("Hej"))}, QStringLiteral("Svg title"));
    const QString path = dir.filePath(QStringLiteral("page.svg"));
    const QByteArray svg = ReadAll(path);
    EXPECT_TRUE(svg.contains("Svg title"));
    // Reading the file back proves that it parses as SVG. The view box has the same 413 by 583
    // units as the PNG page has pixels.
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 413, 583));
}

// One page keeps the plain name, so the PNG job too replaces the very path that holds the earlier
// bytes.
TEST(FileTargetTest, AnEarlierFileStaysUntilTheNewOneIsWhole) {
    QTemporaryDir dir;
    for (const char* name : {"out.pdf", "out.json", "out.png"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier");
        old.close();
        const auto target = FileTarget::ForFile(path, kPaper);
        target->BeginDoc(PrintJob{QStringLiteral("Unfinished")});
        target->AddPage(SamplePage(QStringLiteral("x")));
        EXPECT_EQ(ReadAll(path), QByteArray("earlier")) << name;
        target->BeginDoc(PrintJob{QStringLiteral("Finished")}); // drops the unfinished job
        target->AddPage(SamplePage(QStringLiteral("x")));
        target->EndDoc();
        EXPECT_NE(ReadAll(path), QByteArray("earlier")) << name;
        EXPECT_GT(ReadAll(path).size(), 20) << name;
    }
}

// A held document is put in place only when its owner says how the run ended: whole, or
// beside the output under its partial name, an unfinished job finished first.
TEST(FileTargetTest, AHeldDocumentIsPlacedWhenItsOwnerSays) {
    const struct {
        QString output;
        QStringList placed, partial;
    } cases[] = {
        {"out.pdf", {"out.pdf"}, {"out.partial.pdf"}},
        {"out.json", {"out.json"}, {"out.partial.json"}},
        {"out.png", {"out-1.png", "out-2.png"}, {"out.partial-1.png", "out.partial-2.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        QTemporaryDir dir;
        // Lists the folder anew at each call, hidden files included, so the exact comparisons
        // below also catch a temporary file left behind.
        const auto files = [&] {
            return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        };
        const QString path = dir.filePath(c.output);
        const auto target = FileTarget::ForFile(path, kPaper);
        // One call covers the later jobs of this target as well; it is not repeated before them.
        target->HoldDocument();
        Print(*target, SamplePages(2));
        // Just the final names are ruled out here; where the held pages wait is left open.
        for (const QString& name : c.placed)
            EXPECT_FALSE(files().contains(name)) << name.toStdString();
        target->PlaceDocument();
        EXPECT_EQ(files(), c.placed);

        // A failed run: the job left open.
        target->BeginDoc(PrintJob{QStringLiteral("Failed")});
        for (const TMetafile& page : SamplePages(2))
            target->AddPage(page);
        QStringList written;
        // PlacePartial returns full paths in page order, whereas files() gives bare names.
        for (const QString& name : c.partial)
            written << dir.filePath(name);
        EXPECT_EQ(target->PlacePartial(), written);
        QStringList both = c.placed + c.partial;
        // The listing is ordered by name, and out.partial.pdf comes before out.pdf, so the joined
        // list has to be sorted to match.
        both.sort();
        EXPECT_EQ(files(), both);

        // A good run removes the partial document; a failed one without pages writes none.
        Print(*target, SamplePages(2));
        target->PlaceDocument();
        EXPECT_EQ(files(), c.placed);
        target->BeginDoc(PrintJob{QStringLiteral("Empty")});
        EXPECT_EQ(target->PlacePartial(), QStringList{});
        EXPECT_EQ(files().filter(u"partial"), QStringList{});
    }
}

TEST(FileTargetTest, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    QTemporaryDir dir;
    for (const char* name : {"out.pdf", "out.json", "out.png", "out.svg"}) {
        const QString path = dir.filePath(QStringLiteral("missing/") + QString::fromLatin1(name));
        // Stays outside the try block: the absent folder must not stop the target from being made,
        // and the error is expected from printing.
        const auto target = FileTarget::ForFile(path, kPaper);
        try {
            Print(*target, {SamplePage(QStringLiteral("x"))});
            ADD_FAILURE() << name;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(path)) << e.what();
        }
    }
}

} // namespace
} // namespace zr::test
