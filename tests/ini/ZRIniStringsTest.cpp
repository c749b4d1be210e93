/*
 * Checks an ini file kept as a plain list of lines, from finding sections and keys to typed
 * values, erasing, and loading and saving. Most tests set the lines through IniLines, call a read
 * or a write and then look at the value or at the lines themselves. Typed values are stored as
 * text, so a value written by one method can be checked with ReadString. Many cases fix what
 * happens with odd input, where the result is the default for some types and an exception for
 * others.
 */
#include "ini/ZRIniStrings.h"
#include "platform/Exception.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <optional>

using namespace zr;

namespace {

// Replaces the whole list at once, so the lines a test starts from do not depend on the write
// methods.
void SetLines(TZRIniStrings& ini, const QStringList& lines) {
    ini.IniLines().Lines() = lines;
}

QStringList SectionLines(const TZRIniStrings& ini, const QString& section) {
    TStringList out;
    ini.ReadSectionLines(section, out);
    return out.Lines();
}

} // namespace

TEST(TZRIniStrings, HeadersMatchTheWholeLineIgnoringCase) {
    struct Row {
        const char* header;
        bool found;
    };
    // Only case is ignored: an accent, a blank on either side of a bracket or text after the
    // closing one makes the header a different line, and the reads then return their defaults.
    const Row rows[] = {
        {"[General]", true},   {"[GENERAL]", true},   {"[général]", false},   {"[General] ", false},
        {" [General]", false}, {"[ General]", false}, {"[General];x", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.header);
        TZRIniStrings ini;
        // The line "Size = 5" is cut at the equals sign into the key "Size " and the value " 5",
        // and neither is trimmed.
        SetLines(ini, {QString::fromUtf8(row.header), "TITEL=Lista", "Size = 5"});
        EXPECT_EQ(ini.SectionExists("general"), row.found);
        EXPECT_EQ(ini.ReadString("general", "titel", "x"), row.found ? "Lista" : "x");
        EXPECT_EQ(ini.ReadInteger("general", "Size ", 9), row.found ? 5 : 9)
            << "the key keeps its blank, the value ' 5' its leading one";
        EXPECT_EQ(ini.ReadString("general", "Size", "d"), "d") << "keys are not trimmed";
        EXPECT_EQ(ini.ReadString("general", "size ", "d"), row.found ? " 5" : "d");
    }
}

TEST(TZRIniStrings, SectionsRunToTheNextBracketLine) {
    TZRIniStrings ini;
    SetLines(ini, {"orphan=1", "[A]", "k=first", "", "; note", "[B", "k=b", "[A]", "k=second"});
    int header = -7;
    int end = -7;
    EXPECT_TRUE(ini.FindSection("a", header, end));
    EXPECT_EQ(header, 1);
    EXPECT_EQ(end, 5);
    EXPECT_EQ(ini.ReadString("A", "k", ""), "first") << "the first header counts";
    EXPECT_EQ(ini.ReadString("B", "k", "none"), "none") << "[B has no closing bracket";
    EXPECT_FALSE(ini.FindSection("missing", header, end));
    EXPECT_EQ(header, -1);
    EXPECT_EQ(end, 5) << "left as it was";
    int index = 2;
    EXPECT_FALSE(ini.FindKey("k", index)) << "no k after line 2 inside the section";
    EXPECT_EQ(index, 2);
    EXPECT_EQ(ini.ReadString("", "orphan", "d"), "d") << "lines before the first header";

    TStringList sections;
    sections.Add("kept");
    ini.ReadSections(sections);
    // A name is the line without its first and last character, so "[B" gives an empty name, and
    // "[Abc" below gives "Ab". Repeated sections are listed each time they occur.
    EXPECT_EQ(sections.Lines(), QStringList({"kept", "A", "", "A"}))
        << "the last character goes whatever it is";
    TZRIniStrings unclosed;
    SetLines(unclosed, {"[Abc", "[", "[]"});
    TStringList names;
    unclosed.ReadSections(names);
    EXPECT_EQ(names.Lines(), QStringList({"Ab", "", ""}));
}

TEST(TZRIniStrings, NewKeysGoRightAfterTheHeader) {
    TZRIniStrings ini;
    SetLines(ini, {"[General]", "A=1", "[Other]", "B=2"});
    // Three cases follow. A new key goes directly under its header, an existing key has its line
    // replaced where it stands, and a missing section is added at the end of the list. The
    // replaced line takes the spelling of the call, so "A=1" becomes "a=changed", while the header
    // stays "[General]".
    ini.WriteString("general", "New", "x");
    ini.WriteString("GENERAL", "a", "changed");
    ini.WriteString("Added", "K", "v");
    EXPECT_EQ(ini.IniLines().Lines(),
              QStringList({"[General]", "New=x", "a=changed", "[Other]", "B=2", "[Added]", "K=v"}));
    EXPECT_EQ(ini.Count(), 0) << "the inherited list is separate";
}

TEST(TZRIniStrings, IntegerAndBooleanReads) {
    struct Row {
        const char* value; // nullptr: no key line
        int integer;       // with default 7
        bool boolean;      // with default true
    };
    // A leading blank is accepted and a trailing one is not; hexadecimal may begin with 0x or $.
    // Text that is no integer, or one too large for 32 bits such as 9999999999, gives the default.
    // The boolean follows the integer, with 0 as false, so "true" gives true here only because
    // that is the default.
    const Row rows[] = {
        {"12", 12, true},        {" 12", 12, true},  {"12 ", 7, true},  {"0x1F", 31, true},
        {"0X1f", 31, true},      {"$1F", 31, true},  {"0x", 7, true},   {"-5", -5, true},
        {"0", 0, false},         {"2", 2, true},     {"true", 7, true}, {"", 7, true},
        {"9999999999", 7, true}, {nullptr, 7, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value ? row.value : "(missing)");
        TZRIniStrings ini;
        SetLines(ini, {"[S]"});
        if (row.value)
            ini.IniLines().Add("K=" + QString::fromUtf8(row.value));
        EXPECT_EQ(ini.ReadInteger("S", "K", 7), row.integer);
        EXPECT_EQ(ini.ReadBool("S", "K", true), row.boolean);
    }
    TZRIniStrings ini;
    // The smallest int is written as a difference because 2147483648 does not fit in an int, so
    // negating that literal would not give an int.
    ini.WriteInteger("S", "I", -2147483647 - 1);
    ini.WriteBool("S", "B", true);
    ini.WriteBool("S", "F", false);
    EXPECT_EQ(ini.ReadString("S", "I", ""), "-2147483648");
    EXPECT_EQ(ini.ReadInteger("S", "I", 0), -2147483647 - 1);
    EXPECT_EQ(ini.ReadString("S", "B", ""), "1");
    EXPECT_EQ(ini.ReadString("S", "F", ""), "0");
}

TEST(TZRIniStrings, StringReadsTellAnEmptyValueFromAMissingOne) {
    TZRIniStrings ini;
    // "Empty=" is a key with an empty value and does not fall back to the default, while
    // "NoEquals" is no key at all. The first equals sign divides a line, so "Two=a=b" has the
    // value "a=b".
    SetLines(ini, {"[S]", "Empty=", "NoEquals", "Two=a=b"});
    EXPECT_EQ(ini.ReadString("S", "Empty", "d"), "");
    EXPECT_TRUE(ini.ValueExists("S", "empty"));
    EXPECT_EQ(ini.ReadString("S", "NoEquals", "d"), "d");
    EXPECT_EQ(ini.ReadString("S", "", "d"), "d") << "a line without = has the empty key";
    EXPECT_EQ(ini.ReadString("S", "Two", "d"), "a=b");
    EXPECT_FALSE(ini.ValueExists("S", "Missing"));
    EXPECT_FALSE(ini.ValueExists("T", "Empty"));
}

TEST(TZRIniStrings, FloatAndDateReads) {
    // The format settings are shared state, so they are saved here and put back at the end;
    // otherwise later tests would read and write numbers with a decimal comma.
    const FormatSettings saved = CurrentFormatSettings();
    FormatSettings swedish;
    swedish.DecimalSeparator = u',';
    SetCurrentFormatSettings(swedish);
    TZRIniStrings ini;
    ini.WriteFloat("S", "F", -2.5);
    ini.WriteDateTime("S", "DT", -1.25);
    // A moment is a number of days. The date is its whole part, cut towards zero, and the time is
    // what remains with its sign: -1.25 gives -1 and -0.25, not -2 and 0.75.
    ini.WriteDate("S", "D", -1.25);
    ini.WriteTime("S", "T", -1.25);
    EXPECT_EQ(ini.ReadString("S", "F", ""), "-2,5");
    EXPECT_EQ(ini.ReadString("S", "D", ""), "-1");
    EXPECT_EQ(ini.ReadString("S", "T", ""), "-0,25");
    EXPECT_EQ(ini.ReadFloat("S", "F", 0), -2.5);
    EXPECT_EQ(ini.ReadDateTime("S", "DT", 0), -1.25);
    EXPECT_EQ(ini.ReadDate("S", "DT", 0), -1);
    EXPECT_EQ(ini.ReadTime("S", "DT", 0), -0.25);
    // A third is turned into text with 15 digits and read back, so even an unused default can lose
    // its last digits.
    EXPECT_EQ(ini.ReadFloat("S", "Missing", 1.0 / 3), 0.333333333333333)
        << "the default goes through its text";
    // Unlike an integer read, a float read raises when the key exists but its value is no number,
    // and an empty value counts as such. "1.5" fails because the separator is a comma here.
    SetLines(ini, {"[S]", "Empty=", "Bad=1.5", "Words=abc"});
    for (const char* key : {"Empty", "Bad", "Words"})
        EXPECT_THROW(ini.ReadFloat("S", key, 0), EConvertError) << key;
    EXPECT_THROW(ini.ReadDate("S", "Bad", 0), EConvertError);
    SetCurrentFormatSettings(saved);
}

TEST(TZRIniStrings, FontsRoundTripAndPartialValuesFillTheRest) {
    TFont font;
    font.Name = "Arial";
    font.Size = 10;
    font.Style.Bold = font.Style.Italic = true;
    font.Color = 255;
    TZRIniStrings ini;
    // A font is stored as name, size, style letters and colour, joined by semicolons. A null font
    // is stored as an empty value.
    ini.WriteFont("S", "Bold", &font);
    TFont plain;
    plain.Name = "Arial";
    plain.Size = 10;
    ini.WriteFont("S", "Plain", &plain);
    ini.WriteFont("S", "None", nullptr);
    EXPECT_EQ(ini.ReadString("S", "Bold", ""), "Arial;10;BI;255");
    EXPECT_EQ(ini.ReadString("S", "Plain", ""), "Arial;10;X;0");
    EXPECT_EQ(ini.ReadString("S", "None", "d"), "");
    EXPECT_EQ(ini.ReadFont("S", "Bold", TFont()), font);

    // The starting font differs from the fallbacks in each field, so the rows show which fields
    // are kept from it and which are reset.
    TFont start;
    start.Name = "Courier New";
    start.Size = 12;
    start.Style.Underline = true;
    start.Color = 99;
    struct Row {
        const char* value;
        const char* name;
        int size;
        TFontStyles style;
        int color;
    };
    // Once the value is not empty, only the name falls back to the starting font. A missing or
    // unreadable size becomes 8, a missing style none and a missing colour 0: ";14" keeps "Courier
    // New" but loses the underline and the colour 99. A fifth part is ignored.
    const Row rows[] = {
        {"Arial", "Arial", 8, {}, 0},
        {";14", "Courier New", 14, {}, 0},
        {"Arial;x;bs;-1", "Arial", 8, {true, false, false, true}, -1},
        {"Arial;10;X;255;extra", "Arial", 10, {}, 255},
        {"Arial;10;underline;$FF", "Arial", 10, {false, true, true, false}, 255},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        ini.WriteString("S", "F", QString::fromUtf8(row.value));
        const TFont read = ini.ReadFont("S", "F", start);
        EXPECT_EQ(read.Name, row.name);
        EXPECT_EQ(read.Size, row.size);
        EXPECT_EQ(read.Style, row.style);
        EXPECT_EQ(read.Color, row.color);
    }
    EXPECT_EQ(ini.ReadFont("S", "None", start), start) << "an empty value changes nothing";
    EXPECT_EQ(ini.ReadFont("S", "Missing", start), start);
}

TEST(TZRIniStrings, RectanglesNeedExactlyFourIntegers) {
    const TRect fallback{9, 9, 9, 9};
    struct Row {
        const char* value;
        std::optional<TRect> rect; // nullopt: raises
    };
    // Empty parts are skipped before counting, so "1;;2;3;4" still has four. A count other than
    // four gives the fallback, but four parts of which one is no integer raise an error. Both $10
    // and 0x10 are 16.
    const Row rows[] = {
        {"1;2;3;4", TRect{1, 2, 3, 4}},
        {"1;;2;3;4", TRect{1, 2, 3, 4}},
        {";1;2;3;4;", TRect{1, 2, 3, 4}},
        {"1;2;3", fallback},
        {"1;2;3;4;5", fallback},
        {"", fallback},
        {"-1;$10;0x10;4", TRect{-1, 16, 16, 4}},
        {"1;2;x;4", std::nullopt},
        {"1;2; 3;4 ", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        TZRIniStrings ini;
        ini.WriteString("S", "R", QString::fromUtf8(row.value));
        if (row.rect) {
            EXPECT_EQ(ini.ReadRect("S", "R", fallback), *row.rect);
        } else {
            EXPECT_THROW(ini.ReadRect("S", "R", fallback), EConvertError);
        }
    }
    TZRIniStrings ini;
    ini.WriteRect("S", "R", {-1, 2, 300, 4});
    EXPECT_EQ(ini.ReadString("S", "R", ""), "-1;2;300;4");
    EXPECT_EQ(ini.ReadRect("S", "R", fallback), (TRect{-1, 2, 300, 4}));
}

TEST(TZRIniStrings, SectionReadsAppendAndSkipCommentsOnlyWhenAsked) {
    TZRIniStrings ini;
    SetLines(ini, {"[S]", "select 1", "", "; comment", "K=V", "plain", "[T]", "x"});
    EXPECT_EQ(SectionLines(ini, "s"), QStringList({"select 1", "", "; comment", "K=V", "plain"}));
    TStringList keys;
    keys.Add("kept");
    ini.ReadSectionKeys("S", keys);
    // The keys keep one entry for each line of the section, and a line without an equals sign
    // gives an empty one. The five lines of [S] add five entries after "kept", of which only K has
    // a name. The values below return such lines whole.
    EXPECT_EQ(keys.Lines(), QStringList({"kept", "", "", "", "K", ""}));
    TStringList values;
    ini.ReadSectionValues("S", values);
    EXPECT_EQ(values.Lines(), QStringList({"select 1", "", "; comment", "V", "plain"}));

    ini.SetSkipComments(true);
    EXPECT_EQ(SectionLines(ini, "S"), QStringList({"select 1", "K=V", "plain"}));
    TStringList skippedKeys;
    ini.ReadSectionKeys("S", skippedKeys);
    // With comments skipped, the blank line and the comment no longer add an entry, but "select 1"
    // and "plain" still give an empty key each.
    EXPECT_EQ(skippedKeys.Lines(), QStringList({"", "K", ""}));
    EXPECT_TRUE(SectionLines(ini, "missing").isEmpty());
}

TEST(TZRIniStrings, EraseSectionTakesItsBlankAndCommentLines) {
    TZRIniStrings ini;
    SetLines(ini, {"top", "[A]", "k=1", "", "; c", "", "[B]", "k=2", "[A]", "k=3"});
    // Everything from the header up to the next bracket line goes, but only for the first section
    // of that name; the later [A] needs a second call. The line "top" stands before any header and
    // is left alone throughout.
    ini.EraseSection("a");
    EXPECT_EQ(ini.IniLines().Lines(), QStringList({"top", "[B]", "k=2", "[A]", "k=3"}));
    ini.EraseSection("A");
    EXPECT_EQ(ini.IniLines().Lines(), QStringList({"top", "[B]", "k=2"}));
    ini.EraseSection("missing");
    ini.EraseSection("B");
    EXPECT_EQ(ini.IniLines().Lines(), QStringList({"top"}));

    SetLines(ini, {"[S]", "a=1", "b=2", "a=3"});
    // Only the first line with the key is removed, so "a=3" stays and would be the value read
    // next. A missing key or section changes nothing.
    ini.DeleteKey("S", "A");
    ini.DeleteKey("S", "missing");
    ini.DeleteKey("T", "b");
    EXPECT_EQ(ini.IniLines().Lines(), QStringList({"[S]", "b=2", "a=3"}));
}

TEST(TZRIniStrings, LoadsAndSavesTheInnerList) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    {
        TZRIniStrings ini;
        ini.WriteString("Allmänt", "Titel", "Räkning ¤ 1");
        ini.SaveToFile(path);
    }
    TZRIniStrings loaded(path);
    // The section is found by a name in other case, and this holds for letters outside ASCII too:
    // Ä matches ä.
    EXPECT_EQ(loaded.ReadString("ALLMÄNT", "titel", ""), "Räkning ¤ 1");
    EXPECT_EQ(loaded.IniLines().Encoding(), TTextEncoding::Windows1252);
    EXPECT_EQ(loaded.Count(), 0);

    // Two lines are left, the header and its one key. Neither a missing file nor a folder raises
    // an error on loading, whereas saving to a path that cannot be opened does.
    loaded.LoadFromFile(dir.filePath("missing.ini"));
    EXPECT_EQ(loaded.IniLines().Count(), 2) << "a failed load keeps the lines";
    loaded.LoadFromFile(dir.path());
    EXPECT_EQ(loaded.IniLines().Count(), 2);
    EXPECT_EQ(TZRIniStrings(dir.filePath("missing.ini")).IniLines().Count(), 0);
    EXPECT_EQ(TZRIniStrings(dir.path()).IniLines().Count(), 0) << "a folder is not loaded";
    EXPECT_THROW(loaded.SaveToFile(dir.filePath("no/such/dir.ini")), EFOpenError);

    QBuffer buffer;
    // The data is set before the buffer is opened, because QBuffer ignores setData while it is
    // open.
    buffer.setData("[S]\nK=V");
    buffer.open(QIODevice::ReadOnly);
    loaded.LoadFromStream(buffer);
    EXPECT_EQ(loaded.ReadString("s", "k", ""), "V");
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    loaded.SaveToStream(out);
    // Saving ends each line with CR LF, the last one included, although the text came in with a
    // bare LF and no line end after "K=V".
    EXPECT_EQ(out.data(), QByteArray("[S]\r\nK=V\r\n"));
}

TEST(TZRIniStrings, TemplateFixtureReadsAsTheLoaderSeesIt) {
    const TZRIniStrings ini(zr::test::DataPath("ini/report.ini"));
    EXPECT_EQ(ini.ReadString("General", "TITEL", ""), "Kundlista för år :PARA1");
    // The default -1 tells a stored 0 from a missing key, which a default of 0 could not.
    EXPECT_EQ(ini.ReadInteger("general", "VERSION", -1), 0);
    EXPECT_EQ(ini.ReadInteger("General", "ROWHEIGHT", -1), -1) << "the key has a blank after it";
    // The section is asked for as "ROWS" and found as "Rows", and its comment line is returned
    // because skipping comments is off unless it is set.
    EXPECT_EQ(SectionLines(ini, "ROWS"), QStringList({"select namn, belopp from kunder",
                                                      "TEXT,10,0", "; belopp", "DECIMAL2,120,0"}));
    TStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(sections.Lines(), QStringList({"General", "Rows", "Totals"}));
}
