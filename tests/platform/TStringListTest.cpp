/*
 * Checks a list of lines in its two conversions: between one text and its lines, and between the
 * bytes of a file and Unicode text. Loading recognises the encoding and the list remembers it, so
 * that saving can give back the same bytes. The remaining tests cover the index limits, which
 * differ between reading and inserting, and the state of the list after a failed load.
 */
#include "platform/TStringList.h"
#include "platform/Exception.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

using namespace zr;

namespace {

// Returns a value, so it cannot use ASSERT_TRUE, which needs a void function. If the file does not
// open, the test is marked as failed and the result is empty.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A failed ASSERT_TRUE leaves this helper but not the calling test. The file is closed and flushed
// when the function returns, so the caller can load it at once.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(TStringList, SplitsTextsAtEveryKindOfLineBreak) {
    struct Row {
        const char* text;
        QStringList lines;
    };
    // CR LF is one break, and a CR or LF alone is one too. A break at the end closes the last line
    // without starting another, so "a\r\n" is one line and "a\r\n\r\n" is two. LF CR counts as two
    // breaks, which puts an empty line between a and b; CR CR LF does the same.
    const Row rows[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"#13 stays", {"#13 stays"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        TStringList list;
        list.SetText(QString::fromUtf8(row.text));
        EXPECT_EQ(list.Lines(), row.lines);
    }
}

TEST(TStringList, AddTextAppendsLinesAndTextEndsEachLine) {
    TStringList list;
    list.Add(QStringLiteral("first"));
    // An empty text has no lines, so the count stays at 1 instead of gaining an empty line.
    list.AddText(QString());
    EXPECT_EQ(list.Count(), 1);
    list.AddText(QStringLiteral("x\ry\r\n"));
    EXPECT_EQ(list.Lines(), QStringList({"first", "x", "y"}));
    // The kind of break that was read is not kept: the lone CR after x comes out as CR LF, and the
    // last line gets its break too.
    EXPECT_EQ(list.Text(), QStringLiteral("first\r\nx\r\ny\r\n"));
}

TEST(TStringList, IndexOutsideTheListRaisesListError) {
    TStringList list;
    list.Add(QStringLiteral("a"));
    list.Insert(1, QStringLiteral("b")); // at the end is allowed
    list.Insert(0, QStringLiteral("c"));
    EXPECT_EQ(list.Lines(), QStringList({"c", "a", "b"}));
    // The search ignores case, so "A" finds the "a" at index 1.
    EXPECT_EQ(list.IndexOf(QStringLiteral("A")), 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("d")), -1);
    try {
        (void)list.Strings(3);
        FAIL() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (3)"));
    }
    EXPECT_THROW((void)list[-1], EListError);
    // With three lines, 0 to 2 can be read, set or deleted, while Insert also takes 3, the place
    // after the last line.
    EXPECT_THROW(list.SetStrings(3, {}), EListError);
    EXPECT_THROW(list.Delete(3), EListError);
    EXPECT_THROW(list.Insert(5, {}), EListError);
    list.Delete(0);
    EXPECT_EQ(list.Lines(), QStringList({"a", "b"}));
}

TEST(TStringList, LoadsEachEncodingAndSavesItBack) {
    struct Row {
        const char* name;
        QByteArray bytes;
        TTextEncoding encoding;
        QStringList lines;
    };
    // A leading EF BB BF gives Utf8Bom, valid UTF-8 beyond ASCII gives Utf8, and the rest, plain
    // ASCII included, gives Windows1252. In the last row C3 announces a second byte, but 28 cannot
    // be one, so the two bytes are read singly as "Ã" and "(".
    const Row rows[] = {
        {"windows-1252",
         "R\xE4ksm\xF6rg\xE5s\r\n\x80 \xA4\r\n",
         TTextEncoding::Windows1252,
         {"Räksmörgås", "€ ¤"}},
        {"ascii", "plain\r\n", TTextEncoding::Windows1252, {"plain"}},
        {"utf-8", "R\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s\r\n", TTextEncoding::Utf8, {"Räksmörgås"}},
        {"utf-8 with mark", "\xEF\xBB\xBF\xC2\xA4\r\n", TTextEncoding::Utf8Bom, {"¤"}},
        {"invalid utf-8", "\xC3\x28\r\n", TTextEncoding::Windows1252, {"Ã("}},
    };
    QTemporaryDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        WriteBytes(path, row.bytes);
        TStringList list;
        list.LoadFromFile(path);
        EXPECT_EQ(list.Lines(), row.lines);
        EXPECT_EQ(list.Encoding(), row.encoding);
        const QString copy = dir.filePath(QStringLiteral("copy.txt"));
        list.SaveToFile(copy);
        // Saving ends each line with CR LF, so the byte comparison works because the rows end that
        // way too. A mark that was read must be written again, and none may be added.
        EXPECT_EQ(ReadBytes(copy), row.bytes);
    }
}

TEST(TStringList, KeepsTextThatWindows1252CannotHold) {
    TStringList list;
    // Ł, ź and ✓ have no byte in Windows-1252. The list is then written as UTF-8, without a mark,
    // instead of losing them; the second list below fits and takes one byte per letter.
    list.Add(QStringLiteral("Łódź ✓"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    list.SaveToStream(buffer);
    EXPECT_EQ(buffer.data(), QStringLiteral("Łódź ✓\r\n").toUtf8());

    TStringList plain;
    plain.Add(QStringLiteral("åäö"));
    QBuffer single;
    single.open(QIODevice::WriteOnly);
    plain.SaveToStream(single);
    EXPECT_EQ(single.data(), QByteArray("\xE5\xE4\xF6\r\n"));
}

TEST(TStringList, FileErrorsNameTheFile) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    TStringList list;
    list.Add(QStringLiteral("kept"));
    // One path does not exist and the other is a folder, which exists but cannot be read as a
    // file.
    for (const QString& path : {missing, dir.path()}) {
        try {
            list.LoadFromFile(path);
            FAIL() << "no error for " << path.toStdString();
        } catch (const EFOpenError& e) {
            // Just the start of the message is compared, as the reason after it depends on the
            // system.
            EXPECT_TRUE(
                e.Message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(path)))
                << e.what();
        }
    }
    EXPECT_EQ(list.Lines(), QStringList({"kept"})) << "a failed load leaves the lines";
    EXPECT_THROW(list.SaveToFile(dir.filePath(QStringLiteral("no/such/folder.txt"))), EFOpenError);
}
