#include "SamplePages.h"
#include "platform/Exception.h"
#include "platform/graphics/FileTarget.h"
#include "platform/graphics/PageFileSet.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr::test {
namespace {

const char* const kFormats[] = {"pdf", "json", "png", "svg"};

// The message of what fails, or the empty text when it does not.
template <typename Step> QString Failure(Step step) {
    try {
        step();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// A folder, a device, a FIFO or a socket is refused when the target is made, before a report
// runs, and again when the file is written; it stays as it was.
TEST(OutputFileTest, AnOutputThatIsNoFileIsRefused) {
    QTemporaryDir dir;
    const auto path = [&](const QString& name) { return dir.filePath(name); };
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
    ASSERT_TRUE(QFile::link("/dev/null", path("null.png")));
    int status = -1;
    RunProgram("mkfifo", {path("fifo.json")}, &status);
    ASSERT_EQ(status, 0);
    const bool haveSocket = HaveProgram("python3");
    if (haveSocket)
        RunProgram("python3",
                   {"-c", "import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])",
                    path("socket.svg")});
    const struct {
        QString name, reason;
    } cases[] = {
        {"folder.pdf", "it is a folder, not a file"},
        {"null.png", "it is a device, not a file"},
        {"fifo.json", "it is a FIFO (named pipe), not a file"},
        {"socket.svg", "it is a socket, not a file"},
    };
    for (const auto& c : cases) {
        if (c.name == u"socket.svg" && !haveSocket)
            continue;
        EXPECT_EQ(Failure([&] { FileTarget::ForFile(path(c.name), kPaper); }),
                  "Cannot write \"" + path(c.name) + "\": " + c.reason);
    }

    // A FIFO made after the target is refused when the file is written.
    for (const char* format : kFormats) {
        const QString name = path(QStringLiteral("late.") + QString::fromLatin1(format));
        const auto target = FileTarget::ForFile(name, kPaper);
        RunProgram("mkfifo", {name}, &status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(Failure([&] { Print(*target, SamplePages(1)); }),
                  "Cannot write \"" + name + "\": it is a FIFO (named pipe), not a file");
    }
    const QStringList kinds = {"folder.pdf", "fifo.json", "late.pdf", "late.png"};
    for (const QString& name : kinds)
        EXPECT_FALSE(QFileInfo(path(name)).isFile()) << name.toStdString();
    EXPECT_TRUE(QFileInfo(path("null.png")).isSymLink());
}

// A link is followed: the file it points to is written and the link stays.
TEST(OutputFileTest, ALinkWritesTheFileItPointsTo) {
    QTemporaryDir dir;
    for (const char* format : kFormats) {
        SCOPED_TRACE(format);
        const QString extension = QString::fromLatin1(format);
        const QString real = dir.filePath("real." + extension);
        const QString link = dir.filePath("link." + extension);
        WriteFile(real, "earlier");
        ASSERT_TRUE(QFile::link(real, link));
        Print(*FileTarget::ForFile(link, kPaper), SamplePages(1));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_GT(ReadAll(real).size(), 20);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 8);
}

// A replaced output keeps its mode and its group: single files and page sets alike.
TEST(OutputFileTest, AReplacedOutputKeepsItsModeAndGroup) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file another group than the user's needs root here";
    QTemporaryDir dir;
    const gid_t group = 1; // not the user's
    const struct {
        const char* name;
        int pages;
    } cases[] = {{"out.pdf", 1}, {"out.json", 1}, {"one.png", 1},
                 {"out.png", 2}, {"one.svg", 1},  {"out.svg", 2}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(row.name);
        const QStringList names = PageFileSet::Names(path, row.pages);
        for (const QString& name : names) {
            WriteFile(name, "earlier");
            ASSERT_EQ(chmod(QFile::encodeName(name).constData(), 0640), 0);
            ASSERT_EQ(chown(QFile::encodeName(name).constData(), uid_t(-1), group), 0);
        }
        Print(*FileTarget::ForFile(path, kPaper), SamplePages(row.pages));
        for (const QString& name : names) {
            struct stat written {};
            ASSERT_EQ(stat(QFile::encodeName(name).constData(), &written), 0);
            EXPECT_NE(ReadAll(name), "earlier");
            EXPECT_EQ(written.st_mode & 07777, 0640u) << name.toStdString();
            EXPECT_EQ(written.st_gid, group) << name.toStdString();
        }
    }
}

// A page file that is a link to another file system, where it cannot be renamed to, is copied.
TEST(OutputFileTest, ALinkToAnotherDiskWritesTheFileItPointsTo) {
    const SmallDisk disk(1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    QTemporaryDir dir;
    for (const char* format : {"png", "svg"}) {
        SCOPED_TRACE(format);
        const QString real = disk.FilePath(QStringLiteral("real.") + format);
        const QString link = dir.filePath(QStringLiteral("link.") + format);
        WriteFile(real, "earlier");
        ASSERT_TRUE(QFile::link(real, link));
        Print(*FileTarget::ForFile(link, kPaper), SamplePages(1));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_GT(ReadAll(real).size(), 20);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk_.Mounted())
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        // An earlier file of each format, and an earlier set of two pages.
        for (const char* name :
             {"out.pdf", "out.json", "out-1.png", "out-2.png", "out-1.svg", "out-2.svg"})
            WriteFile(disk_.FilePath(name), "earlier");
    }

    // Each format fails with one of the reasons given, and the earlier files stay as they were.
    void ExpectEveryFormatFails(const QStringList& reasons, int pages = 2) const {
        const QStringList before = Files();
        for (const char* format : kFormats) {
            SCOPED_TRACE(format);
            const QString path = disk_.FilePath(QStringLiteral("out.") + format);
            const QString message =
                Failure([&] { Print(*FileTarget::ForFile(path, kPaper), SamplePages(pages)); });
            const QString named = "\"" + path + "\": ";
            EXPECT_TRUE(message.startsWith(u"Cannot write ") &&
                        std::any_of(reasons.begin(), reasons.end(),
                                    [&](const QString& reason) {
                                        return message.contains(named + reason);
                                    }))
                << message.toStdString();
        }
        EXPECT_EQ(Files(), before); // nothing replaced, no temporary file left
        for (const QString& name : before) {
            if (name != u"filler") {
                EXPECT_EQ(ReadAll(disk_.FilePath(name)), "earlier") << name.toStdString();
            }
        }
    }

    QStringList Files() const {
        return QDir(disk_.FilePath(".")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    SmallDisk disk_;
};

TEST_F(FullDiskTest, AFullDiskSaysSoAndKeepsTheEarlierFiles) {
    disk_.Fill();
    ExpectEveryFormatFails({"No space left on device"});
}

// A write that fills the disk comes back short before the next one fails.
TEST_F(FullDiskTest, ADiskThatFillsUpSaysSoAndKeepsTheEarlierFiles) {
    disk_.Fill(12);
    ExpectEveryFormatFails({"No space left on device"}, 120); // more than 12 KB of compact JSON
}

TEST_F(FullDiskTest, AReadOnlyDiskSaysSoAndKeepsTheEarlierFiles) {
    ASSERT_TRUE(disk_.MakeReadOnly());
    // Qt says so of a file that exists before it tries.
    ExpectEveryFormatFails({"Read-only file system", "Existing file"});
}

} // namespace
} // namespace zr::test
