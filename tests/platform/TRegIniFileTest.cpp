/*
 * Writes sections and values through TRegIniFile and compares what comes back with what lies in
 * the INI file beneath it. Stored() gives a second view of that file, so a test can check the
 * written form or plant values the class itself would not write. Planted values are synced before
 * the registry object opens its key. Error cases check the exception text as well, because it
 * names the key or value concerned.
 */
#include "platform/TRegIniFile.h"
#include "platform/Exception.h"
#include "tests/support/PrivateSettingsTest.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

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

TEST_F(RegIniFileTest, OpeningCreatesTheKey) {
    // Nothing is written here. QSettings lists a child group when something is stored below it, so
    // opening the key must itself leave a trace in the file.
    TRegIniFile(QStringLiteral("Software\\zreport\\Empty")).CloseKey();
    auto stored = Stored();
    stored->beginGroup("Software/zreport");
    EXPECT_TRUE(stored->childGroups().contains("Empty"));
}

TEST_F(RegIniFileTest, AValueThatIsNoTextIsRefused) {
    auto stored = Stored();
    // A list of two texts comes back from the settings as a list, not as one text. The read must
    // then throw instead of giving the default 0, which is kept for missing or unreadable numbers.
    stored->setValue("Software/zreport/Form1/Position/Left", QStringList{"1", "2"});
    stored->sync();
    const TRegIniFile registry(QStringLiteral("Software\\zreport\\Form1"));
    try {
        registry.ReadInteger("Position", "Left", 0);
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Invalid data type for 'Left'");
    }
}

TEST_F(RegIniFileTest, AStoreThatCannotBeWrittenFailsToCreateTheKey) {
    QFile blocker(ConfigFolder() + "/zreport"); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        // The constructor itself must throw, since registry.ini cannot be created below a plain
        // file. The message repeats the key path with its backslashes, as the caller gave it.
        TRegIniFile registry(QStringLiteral("Software\\zreport\\Form1"));
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Failed to create key Software\\zreport\\Form1");
    }
}

} // namespace
} // namespace zr::test
