/*
 * Runs report templates that are built to fail and checks the message and the place, Where(), of
 * the exception they end in. The first test is a table of small templates, each with one fault,
 * mostly read over the kund table that SetUp fills. The last test moves the connection to a
 * database file of 5000 numbered rows and lets the query itself break at a chosen record, so that
 * the pages laid out before the failure can be counted. The job is dropped before each run, and
 * the preview hook is shared state that TearDown has to clear.
 */
#include "ReportFixture.h"

#include "platform/Exception.h"

namespace zr::test {
namespace {

// Runs templates that fail and reads the place each failure names.
class FailurePlace : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // The hook is static and would outlive the fixture, so TearDown empties it again.
        TPreviewPrinter::SetPreviewHook([](TPreviewPrinter&) {});
        // Only the second record's dag has a time of day, so a DATE line passes on record 1 and
        // fails on record 2.
        Execute("CREATE TABLE kund (id INTEGER, namn TEXT, dag TEXT);"
                "INSERT INTO kund VALUES (1, 'Alfa', '2024-01-02');"
                "INSERT INTO kund VALUES (2, 'Beta', '2024-01-02 10:30');");
    }
    void TearDown() override {
        TPreviewPrinter::SetPreviewHook({});
        ReportFixture::TearDown();
    }
};

TEST_F(FailurePlace, EachFailureNamesFileSectionLineAndRecord) {
    WriteFile("huvud.txt", "TEXT,10,10,10,Huvud,0\nLINE,x,1,1,1,1\n");
    WriteFile("innan.txt", "TEXT,10,10,10,Huvud,0\nDATAFILE=saknas.txt\n");
    const struct {
        const char* name;
        QString text;
        QString message; // the start of the first line
        // A record, "(post n)", is expected only where an item line fails while rows are printed;
        // faults in queries, the title, include files and group totals have none. A line from an
        // include goes by its own file and line number, but by the section that includes it.
        QString where;
    } cases[] = {
        {"a bad number in a row, after comment and blank lines",
         "; Kunder\n[General]\nSTARTROW=40\n\n[RowData]\nSELECT namn, namn FROM kund\n"
         "TEXT,20,#STARTROW#,10,,0 // namn\nTEXT,20,4x,10,,0\n",
         "'4x' is not a valid integer value",
         "  i report.ini, [RowData] rad 8: TEXT,20,4x,10,,0 (post 1)"},
        {"a line beyond the query's columns",
         "[RowData]\nSELECT namn FROM kund\nTEXT,20,#STARTROW#,10,,0\nTEXT,60,#STARTROW#,10,,0\n",
         "Field index 2 out of range: line 2 reads column 2, the query has 1 column",
         "  i report.ini, [RowData] rad 4: TEXT,60,#STARTROW#,10,,0 (post 1)"},
        {"a parameter without a value in a page section's query",
         "[General]\nTITEL=Lista\n[HeaderData]\nSELECT ':PARA1'\nTEXT,20,30,10,,0\n",
         "Invalid variant operation: :PARA1 has no value",
         "  i report.ini, [HeaderData] rad 4: SELECT ':PARA1'"},
        {"a parameter without a value in the title", "[General]\nVERSION=1\nTITEL=Lista :PARA3\n",
         "Invalid variant operation: :PARA3 has no value",
         "  i report.ini, [General] rad 3: TITEL=Lista :PARA3"},
        {"a row query the database refuses", "[RowData]\nSELECT namn FROM saknas\n",
         "Query failed: no such table: saknas",
         "  i report.ini, [RowData] rad 2: SELECT namn FROM saknas"},
        {"a query the database refuses",
         "[RowData]\nSELECT namn FROM kund\n[totaldata]\nSELECT summa FROM saknas\n",
         "Query failed: no such table: saknas",
         "  i report.ini, [totaldata] rad 4: SELECT summa FROM saknas"},
        {"a line of an include file", "[mall]\n\nDATAFILE=huvud.txt\n",
         "'x' is not a valid integer value", "  i huvud.txt, [mall] rad 2: LINE,x,1,1,1,1"},
        {"an include that cannot be read, inside an include", "[mall]\n\nDATAFILE=innan.txt\n",
         "Cannot open file \"saknas.txt\"", "  i innan.txt, [mall] rad 2: DATAFILE=saknas.txt"},
        {"a date with a time of day in the second record of a level",
         "[General]\nVERSION=1\n[row1]\nSELECT id, dag FROM kund ORDER BY "
         "id\nTEXT,20,#STARTROW#,10,,0\n"
         "DATE,60,#STARTROW#,10,0,\n",
         "'2024-01-02 10:30' is not a valid date",
         "  i report.ini, [row1] rad 6: DATE,60,#STARTROW#,10,0, (post 2)"},
        {"a group total beyond its columns",
         "[General]\nVERSION=1\n[row1]\nSELECT id FROM kund\nTEXT,20,#STARTROW#,10,,0\n"
         "[rowtotal1]\nSELECT id FROM "
         "kund\nTEXT,20,#STARTROW#,10,,0\nDECIMAL,40,#STARTROW#,10,,0\n",
         "Field index 2 out of range: line 2 reads column 2, the query has 1 column",
         "  i report.ini, [rowtotal1] rad 9: DECIMAL,40,#STARTROW#,10,,0"},
        {"a child query naming a parameter without a value",
         "[General]\nVERSION=1\n[row1]\nSELECT id FROM kund\nTEXT,20,#STARTROW#,10,,0\n"
         "[row2]\nSELECT namn FROM kund WHERE id = :DATA0 AND namn = ':PARA2'\n",
         "Invalid variant operation: :PARA2 has no value",
         "  i report.ini, [row2] rad 7: SELECT namn FROM kund WHERE id = :DATA0 AND namn = "
         "':PARA2'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        job_.reset();
        try {
            RunTemplate(c.text);
            // Marks the test as failed without leaving it, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(c.message)) << e.Message().toStdString();
            EXPECT_EQ(e.Where(), c.where);
        }
    }
}

// The place must be the query line of [mall], not the row's item line, and no "(post n)" may
// follow it.
TEST_F(FailurePlace, AFailureInThePageSectionsOfANewPageNamesThePageSection) {
    job_.reset();
    try {
        RunTemplate("[General]\nSTARTROW=10\nMAXROW=15\n[mall]\nSELECT ':PARA1'\n"
                    "[RowData]\nSELECT namn FROM kund\nTEXT,20,#STARTROW#,10,,0\n");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Where(), "  i report.ini, [mall] rad 5: SELECT ':PARA1'");
    }
}

// The rows are read while they are laid out: a read that fails after thousands of rows names
// the query's line and the record it was to reach, the first one too, and the pages laid out
// before are shown, with every record read before the failing one; also where the pass reads
// one record ahead to keep the last row with the totals.
TEST_F(FailurePlace, AReadFailingPartWayNamesTheQueryLineAndItsRecord) {
    connection_.Close();
    // SQLite takes an empty file as an empty database, so the kund table from SetUp is not in this
    // one.
    connection_.SetConnectionString("Provider=SQLite;Data Source=" + WriteFile("rader.sqlite", ""));
    connection_.Open();
    // id runs from 1 to 5000 and so equals the number of the record in the result.
    Execute("CREATE TABLE rad (id INTEGER PRIMARY KEY);"
            "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 5000) "
            "INSERT INTO rad SELECT n FROM s");
    int shownPages = -1;
    // Replaces the empty hook from SetUp. It holds shownPages by reference and must not be called
    // once this test body has ended.
    TPreviewPrinter::SetPreviewHook(
        [&](TPreviewPrinter& preview) { shownPages = preview.PageCount(); });
    // For the chosen id the CASE gives the smallest 64-bit integer, whose absolute value does not
    // fit in 64 bits, so SQLite's abs fails with an integer overflow. The records before it are
    // read as usual.
    const QString select = "SELECT id, abs(CASE WHEN id = %1 THEN -9223372036854775807 - 1 ELSE "
                           "id END) FROM rad";
    const struct {
        int failing;
        QString where;
        // (260 - 40) / 5 gives the 44. Failing at 3000 leaves 2999 rows: 68 full pages and 7 rows
        // on page 69. Failing at 1 leaves no row, but still one page.
        int pages; // 44 rows a page
        bool totalKeep;
    } cases[] = {
        {3000, "  i report.ini, [RowData] rad 9: " + select.arg(3000) + " (post 3000)", 69, false},
        {65, "  i report.ini, [RowData] rad 9: " + select.arg(65) + " (post 65)", 2, false},
        {10, "  i report.ini, [RowData] rad 9: " + select.arg(10) + " (post 10)", 1, false},
        {1, "  i report.ini, [RowData] rad 9: " + select.arg(1) + " (post 1)", 1, false},
        {3000, "  i report.ini, [RowData] rad 10: " + select.arg(3000) + " (post 3000)", 69, true},
        {46, "  i report.ini, [RowData] rad 10: " + select.arg(46) + " (post 46)", 2, true},
        {2, "  i report.ini, [RowData] rad 10: " + select.arg(2) + " (post 2)", 1, true},
        {1, "  i report.ini, [RowData] rad 10: " + select.arg(1) + " (post 1)", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        SCOPED_TRACE(c.totalKeep);
        job_.reset();
        // -1 means that no preview was shown; without the reset, the count from the case before
        // could pass for this one.
        shownPages = -1;
        try {
            RunTemplate(QString("[General]\nSTARTROW=40\nMAXROW=260\nROWHEIGHT=5\n") +
                        (c.totalKeep ? "TOTALKEEP=10\n" : "") +
                        "[mall]\n\nTEXT,10,10,10,Mall,0\n[RowData]\n" + select.arg(c.failing) +
                        "\nTEXT,20,#STARTROW#,10,,0\n" +
                        (c.totalKeep ? "[totaldata]\n\nTEXT,20,#STARTROW#,10,Summa,0\n" : ""));
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Query failed: integer overflow");
            EXPECT_EQ(e.Where(), c.where);
        }
        EXPECT_FALSE(rowQuery_.Active());
        // Fatal on a mismatch, since the last page is read by its index below.
        ASSERT_EQ(PageCount(), c.pages);
        EXPECT_EQ(shownPages, c.pages);
        const QStringList last = TextStrings(c.pages - 1);
        EXPECT_EQ(last.first(), "Mall");
        const int rows = c.failing - 1;
        // One text for Mall and one for each row on the last page: at 3000 that is 1 + (2999 - 44
        // * 68) = 8. A printed Summa would make it one more.
        EXPECT_EQ(last.size(), 1 + (rows - 44 * (c.pages - 1)));
        // abs leaves the other ids as they are, so the last text is the number of rows read.
        if (rows > 0) {
            EXPECT_EQ(last.last(), QString::number(rows));
        }
    }
}

} // namespace
} // namespace zr::test
