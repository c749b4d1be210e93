/*
 * Checks how comma-separated text becomes the rows of a batch: what is a field, what is a row, on
 * which line a record begins and how bad input is reported. Text goes straight to CsvRows::Parse,
 * in the tables of good input through a helper that keeps the fields alone; only the last test
 * goes through Read and the file system.
 */
#include "app/CsvRows.h"
#include "platform/Exception.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

// No file is opened: "rows.csv" is the name that messages use, and 9 is the most fields a row may
// have.
QList<QStringList> Fields(const QByteArray& text, bool header = false) {
    QList<QStringList> rows;
    for (const CsvRows::Record& record : CsvRows::Parse(text, "rows.csv", header, 9))
        rows << record.Fields;
    return rows;
}

TEST(CsvRows, ReadsFieldsAsTheStandardWritesThem) {
    const struct {
        const char* name;
        QByteArray text;
        QList<QStringList> rows;
    } cases[] = {
        {"plain", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"no last line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"CR alone", "a\rb\r", {{"a"}, {"b"}}},
        {"empty fields", ",x,\n", {{"", "x", ""}}},
        {"quoted comma and quote", "\"a,b\",\"say \"\"hi\"\"\"\n", {{"a,b", "say \"hi\""}}},
        {"line end inside quotes", "\"one\r\ntwo\",x\n", {{"one\r\ntwo", "x"}}},
        {"empty quoted", "\"\",\"\"\n", {{"", ""}}},
        {"blank lines are no rows", "a\n\n\nb\n", {{"a"}, {"b"}}},
        {"byte-order mark", "\xEF\xBB\xBFname\n", {{"name"}}},
        {"UTF-8", "G\xC3\xB6teborg,\xC3\x85sa\n", {{u"Göteborg"_qs, u"Åsa"_qs}}},
        {"blanks kept", " a , b \n", {{" a ", " b "}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fields(c.text), c.rows);
    }
}

TEST(CsvRows, AHeaderLineIsSkippedOnlyWhenSaid) {
    EXPECT_EQ(Fields("id,name\n1,Anna\n", true), (QList<QStringList>{{"1", "Anna"}}));
    EXPECT_EQ(Fields("id,name\n1,Anna\n", false).size(), 2);
    // The header counts for the width of the rows.
    EXPECT_THROW(Fields("id,name\n1\n", true), Exception);
}

TEST(CsvRows, RecordsKnowTheLineTheyBeginOn) {
    const QList<CsvRows::Record> records =
        CsvRows::Parse("a\n\"b\nc\"\n\nd\n", "rows.csv", false, 9);
    // The indexes below need three records, so a wrong count ends the test here.
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].Line, 1);
    EXPECT_EQ(records[1].Line, 2);
    EXPECT_EQ(records[2].Line, 5);
}

TEST(CsvRows, BadInputNamesTheFileAndLine) {
    const struct {
        const char* name;
        QByteArray text;
        QString message;
    } cases[] = {
        {"unclosed quote", "a\n\"b,c\nd\n", "rows.csv:2: the quoted field is not closed"},
        {"quote inside a field", "a\nb\"c\n",
         "rows.csv:2: a quote inside a field that does not begin with one (write the field in "
         "quotes and double the quote)"},
        {"text after a quote", "\"a\"b\n", "rows.csv:1: text after the closing quote of a field"},
        {"fewer fields", "a,b\nc,d\ne\n", "rows.csv:3: 1 fields, where the first row has 2"},
        {"more fields after a quoted line end", "\"a\nb\",c\nd,e,f\n",
         "rows.csv:3: 3 fields, where the first row has 2"},
        {"ten fields", "1,2,3,4,5,6,7,8,9,10\n",
         "rows.csv:1: 10 fields; a run takes at most 9 (:PARA1 to :PARA9)"},
        {"not UTF-8", "a\nb\nG\xF6teborg\n", "rows.csv:3: the text is not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            CsvRows::Parse(c.text, "rows.csv", false, 9);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST(CsvRows, AFileThatIsNotRegularIsNeverRead) {
    // /dev/zero has no end, so reading it to the end would never return.
    EXPECT_THROW(CsvRows::Read("/dev/zero", false, 9), EFOpenError);
    EXPECT_THROW(CsvRows::Read("/nonexistent/rows.csv", false, 9), EFOpenError);
}

} // namespace
} // namespace zr
