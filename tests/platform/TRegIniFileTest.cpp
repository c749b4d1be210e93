#include "platform/TRegIniFile.h"
#include "platform/ESettingsFileError.h"
#include "platform/FileKind.h"
#include "tests/support/PrivateSettingsTest.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zr::test {
namespace {

using RegIniFileTest = PrivateSettingsTest;

TEST_F(RegIniFileTest, KeepsOneIniFileBelowTheConfigFolder) {
    EXPECT_EQ(TRegIniFile::IniFilePath(), ConfigFolder() + "/zreport/registry.ini");
}

TEST_F(RegIniFileTest, ValuesAreTextsInTheGroupOfTheKeyPath) {
    {
        TRegIniFile registry(QStringLiteral("Software\\zreport\\Form1"));
        registry.WriteString("Values", "Edit1", "Hej, då");
        registry.WriteInteger("Position", "Left", -12);
        registry.WriteBool("Values", "CheckBox1", true);
        registry.WriteBool("Values", "CheckBox2", false);
        registry.CloseKey();
    }
    const auto stored = Stored();
    // The backslashes of the key path become slashes, with section and value name as two further
    // levels. Numbers and flags are kept as text: -12 as "-12", true as "1" and false as "0".
    EXPECT_EQ(stored->value("Software/zreport/Form1/Values/Edit1"), QVariant("Hej, då"));
    EXPECT_EQ(stored->value("Software/zreport/Form1/Position/Left"), QVariant("-12"));
    EXPECT_EQ(stored->value("Software/zreport/Form1/Values/CheckBox1"), QVariant("1"));
    EXPECT_EQ(stored->value("Software/zreport/Form1/Values/CheckBox2"), QVariant("0"));

    // The defaults below differ from the stored values, so a read that quietly fell back would be
    // noticed: Left would give 5 instead of -12.
    const TRegIniFile registry(QStringLiteral("Software\\zreport\\Form1"));
    EXPECT_EQ(registry.ReadString("Values", "Edit1", "x"), "Hej, då");
    EXPECT_EQ(registry.ReadInteger("Position", "Left", 5), -12);
    EXPECT_TRUE(registry.ReadBool("Values", "CheckBox1", false));
    EXPECT_FALSE(registry.ReadBool("Values", "CheckBox2", true));
}

// Missing values and texts that are no integer give the default.
TEST_F(RegIniFileTest, ReadsFallBackToTheDefault) {
    auto stored = Stored();
    stored->setValue("Software/zreport/Form1/Position/Left", "abc");
    stored->setValue("Software/zreport/Form1/Values/Check", "yes");
    stored->setValue("Software/zreport/Form1/Values/Count", "7");
    stored->sync();

    const TRegIniFile registry(QStringLiteral("Software\\zreport\\Form1"));
    EXPECT_EQ(registry.ReadString("Values", "Missing", "standard"), "standard");
    EXPECT_EQ(registry.ReadInteger("Values", "Missing", 42), 42);
    EXPECT_EQ(registry.ReadInteger("Position", "Left", 42), 42);
    // "yes" is no integer, so the answer follows the default; asking with both defaults proves
    // that the text is not taken as true.
    EXPECT_TRUE(registry.ReadBool("Values", "Check", true));
    EXPECT_FALSE(registry.ReadBool("Values", "Check", false));
    // A number other than 1 counts as true as well, here 7 against a default of false.
    EXPECT_TRUE(registry.ReadBool("Values", "Count", false));
    // The name Left exists under Position, but a value is looked up in the section asked for and
    // nowhere else.
    EXPECT_EQ(registry.ReadString("Missing", "Left", "d"), "d");
}

// Neither opening nor reading writes: a missing file stays missing, an existing one as it
// was. The key comes into being with its first value.
TEST_F(RegIniFileTest, OpeningAndReadingWriteNothing) {
    {
        TRegIniFile registry(QStringLiteral("Software\\zreport\\Empty"));
        EXPECT_EQ(registry.ReadString("Values", "Edit1", "x"), "x");
        registry.CloseKey();
    }
    EXPECT_FALSE(QFileInfo::exists(TRegIniFile::IniFilePath()));

    TRegIniFile(QStringLiteral("Software\\zreport\\Form1")).WriteString("Values", "Edit1", "a");
    const QByteArray written = ReadAll(TRegIniFile::IniFilePath());
    EXPECT_TRUE(written.contains("[Software]")) << written.constData(); // no marker value
    {
        TRegIniFile registry(QStringLiteral("Software\\zreport\\Other"));
        EXPECT_EQ(registry.ReadInteger("Position", "Left", 3), 3);
        registry.CloseKey();
    }
    EXPECT_EQ(ReadAll(TRegIniFile::IniFilePath()), written);
    auto stored = Stored();
    stored->beginGroup("Software/zreport");
    EXPECT_EQ(stored->childGroups(), QStringList{"Form1"});
}

// A value the store cannot read (QSettings reads "1, 2, 3" as a list) counts as not stored.
TEST_F(RegIniFileTest, AValueThatIsNoTextGivesTheDefault) {
    WriteStore("[Software]\nzreport\\Form1\\Position\\Left=1, 2, 3\n"
               "zreport\\Form1\\Position\\Top=4\n");
    const TRegIniFile registry(QStringLiteral("Software\\zreport\\Form1"));
    EXPECT_EQ(registry.ReadInteger("Position", "Left", 7), 7);
    EXPECT_EQ(registry.ReadString("Position", "Left", "d"), "d");
    EXPECT_EQ(registry.ReadInteger("Position", "Top", 7), 4);
}

// A link to a regular file is written through: the file changes, the link stays.
TEST_F(RegIniFileTest, ALinkWritesTheFileItPointsTo) {
    const QString real = ConfigFolder() + "/real.ini";
    WriteFile(real, "[Other]\nkept=1\n");
    ASSERT_TRUE(QDir().mkpath(ConfigFolder() + "/zreport"));
    ASSERT_TRUE(QFile::link(real, TRegIniFile::IniFilePath()));
    TRegIniFile registry(QStringLiteral("Software\\zreport\\Form1"));
    registry.WriteString("Values", "Edit1", "a");
    registry.CloseKey();
    EXPECT_TRUE(QFileInfo(TRegIniFile::IniFilePath()).isSymLink());
    const QSettings stored(real, QSettings::IniFormat);
    EXPECT_EQ(stored.value("Software/zreport/Form1/Values/Edit1"), QVariant("a"));
    EXPECT_EQ(stored.value("Other/kept"), QVariant("1"));
}

// A name that resolves to no regular file is refused before anything is opened: a FIFO does
// not block, a device or a folder is not replaced.
TEST_F(RegIniFileTest, ANameThatIsNoFileIsRefused) {
    using TCause = ESettingsFileError::TCause;
    const QString path = TRegIniFile::IniFilePath();
    ASSERT_TRUE(QDir().mkpath(ConfigFolder() + "/zreport"));
    const QString elsewhere = ConfigFolder() + "/elsewhere";
    const struct {
        const char* name;
        std::function<bool()> make; // false: not possible here
        TCause cause;
    } cases[] = {
        {"folder", [&] { return QDir().mkdir(path); }, TCause::IsFolder},
        {"FIFO", [&] { return mkfifo(path.toLocal8Bit(), 0600) == 0; }, TCause::IsFifo},
        {"link to a FIFO",
         [&] { return mkfifo(elsewhere.toLocal8Bit(), 0600) == 0 && QFile::link(elsewhere, path); },
         TCause::IsFifo},
        // A null device of its own, so that a fault cannot replace the system's.
        {"link to a device",
         [&] {
             return mknod(elsewhere.toLocal8Bit(), S_IFCHR | 0600, makedev(1, 3)) == 0 &&
                    QFile::link(elsewhere, path);
         },
         TCause::IsDevice},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QFile::remove(path);
        QDir().rmdir(path);
        QFile::remove(elsewhere);
        if (!row.make())
            continue; // making a device needs root
        const QFileInfo before(path);
        try {
            TRegIniFile registry(QStringLiteral("Software\\zreport\\Form1"));
            ADD_FAILURE() << "no error";
        } catch (const ESettingsFileError& error) {
            EXPECT_EQ(error.Cause(), row.cause);
            EXPECT_EQ(error.FilePath(), path);
            EXPECT_EQ(error.Message(), "The settings file \"" + path + "\" is no regular file");
        }
        EXPECT_EQ(FileKindOf(path), FileKindOf(before.filePath()));
        EXPECT_EQ(QFileInfo(path).isSymLink(), before.isSymLink());
    }
}

// A file that cannot be parsed is neither used nor rewritten.
TEST_F(RegIniFileTest, AFileThatCannotBeParsedIsNeitherReadNorWritten) {
    const QByteArray garbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe=\x01", 20);
    for (const QByteArray& bytes : {garbage, QByteArray("[Software\nzreport=1\n"),
                                    QByteArray("[Software]\nzreport\\A=\xc3\x28\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        WriteStore(bytes);
        try {
            TRegIniFile registry(QStringLiteral("Software\\zreport\\Form1"));
            ADD_FAILURE() << "no error";
        } catch (const ESettingsFileError& error) {
            EXPECT_EQ(error.Cause(), ESettingsFileError::TCause::Unreadable);
            EXPECT_EQ(error.Message(),
                      "The settings file \"" + TRegIniFile::IniFilePath() + "\" cannot be read");
        }
        EXPECT_EQ(ReadAll(TRegIniFile::IniFilePath()), bytes);
    }
}

// A write that fails names the cause that a look at the file and its folder finds, and the
// old file stays as it was.
TEST_F(RegIniFileTest, AWriteThatFailsSaysWhyAndKeepsTheOldFile) {
    using TCause = ESettingsFileError::TCause;
    const auto failedWrite = [] {
        TRegIniFile registry(QStringLiteral("Software\\zreport\\Form1"));
        for (int i = 0; i < 100; ++i)
            registry.WriteString("Values", QStringLiteral("Edit%1").arg(i), QString(100, u'x'));
        try {
            registry.CloseKey();
        } catch (const ESettingsFileError& error) {
            EXPECT_EQ(error.FilePath(), TRegIniFile::IniFilePath());
            return std::pair{error.Cause(), error.Folder()};
        }
        ADD_FAILURE() << "no error";
        return std::pair{TCause::WriteFailed, QString()};
    };

    {
        // A file where the folder should be: the folder cannot be made.
        WriteFile(ConfigFolder() + "/zreport", "a file");
        EXPECT_EQ(failedWrite(), std::pair(TCause::FolderIsNoFolder, ConfigFolder() + "/zreport"));
        QFile::remove(ConfigFolder() + "/zreport");
    }
    const QByteArray old = "[Software]\nzreport\\Form1\\Values\\Edit1=old\n";
    if (geteuid() != 0) {
        // Root writes a file of any mode: it has the read-only disk below.
        WriteStore(old);
        ASSERT_EQ(chmod(TRegIniFile::IniFilePath().toLocal8Bit(), 0444), 0);
        EXPECT_EQ(failedWrite().first, TCause::FileReadOnly);
        EXPECT_EQ(ReadAll(TRegIniFile::IniFilePath()), old);
    }
    const SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    qputenv("XDG_CONFIG_HOME", QFileInfo(disk.FilePath("x")).path().toLocal8Bit());
    WriteStore(old);
    disk.Fill();
    EXPECT_EQ(failedWrite().first, TCause::DiskFull);
    EXPECT_EQ(ReadAll(TRegIniFile::IniFilePath()), old);
    QFile::remove(disk.FilePath("filler"));
    ASSERT_TRUE(disk.MakeReadOnly());
    EXPECT_EQ(failedWrite().first, TCause::FileReadOnly);
    EXPECT_EQ(ReadAll(TRegIniFile::IniFilePath()), old);
}

} // namespace
} // namespace zr::test
