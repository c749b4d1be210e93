/*
 * Runs the zreport program as a separate process against a SQLite demo database that each test
 * builds anew, and judges it by exit code, error text and the text of the exported PDF. Export and
 * Printed share one output path, so Printed has to be read before the next export replaces the
 * pages. The tests pass SQL fragments as parameters, connect through a file that others may read,
 * and run a writing template with and without ReadOnly=False.
 */
#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Reports on a demo database of their own: what parameters and templates cannot do to it.
class ZReportSafety : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so a machine without these programs
        // reports a skip and not a failure.
        if (!HaveProgram("sqlite3") || !HaveProgram("pdftotext"))
            GTEST_SKIP() << "the sqlite3 program and poppler-utils are needed";
        ASSERT_TRUE(BuildDemoDatabase(database_));
    }

    ZReportRun Export(const QString& fixture, const QStringList& more,
                      const QString& connectExtra = {}) const {
        // The text in connectExtra is glued to the connection string, so it has to bring its own
        // leading semicolon.
        return RunZReport(QStringList{"export", DataPath("app/" + fixture), "-o", pdf_, "--connect",
                                      SqliteConnection(database_) + connectExtra} +
                          more);
    }

    // The names a run printed.
    QString Printed() const { return PdfText(pdf_); }

    // Has to stay above the two paths: members are initialized in declaration order, and both
    // initializers call folder_.
    QTemporaryDir folder_;
    QString database_ = folder_.filePath("demo.sqlite");
    QString pdf_ = folder_.filePath("out.pdf");
};

TEST_F(ZReportSafety, ParametersCannotChangeTheQuery) {
    // The semicolon separates the values: Malmö becomes :PARA1 and 0 becomes :PARA2 in City =
    // ':PARA1' OR CustomerId = :PARA2.
    ZReportRun run = Export("city.ini", {"--params", "Malmö;0"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(Printed().contains(u"Sean O'Brien"));
    EXPECT_FALSE(Printed().contains(u"Åsa Lindström"));

    // Taken as a city name, which no customer has.
    for (const char* city : {"x' OR '1'='1", "x' UNION SELECT sql FROM sqlite_master --"}) {
        SCOPED_TRACE(city);
        run = Export("city.ini", {"--params", QString::fromUtf8(city) + ";0"});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        // Had the quote in the value closed the literal, '1'='1' would select every customer, Åsa
        // Lindström among them, and the UNION would print the CREATE statements of the schema.
        EXPECT_FALSE(Printed().contains(u"Åsa Lindström"));
        EXPECT_FALSE(Printed().contains(u"CREATE"));
    }

    // :PARA2 stands outside quotes in the template, where only a number is accepted, so 0 OR 1=1
    // ends the run instead of widening the condition.
    run = Export("city.ini", {"--params", "x;0 OR 1=1"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "Print error: The value of :PARA2 is no number and stands outside "
                       "quotes in the SQL statement: put :PARA2 inside quotes\n  in city.ini, "
                       "[RowData] line 9: SELECT Name AS \"Kund's namn\" FROM Customer WHERE "
                       "City = ':PARA1' OR CustomerId = :PARA2 ORDER BY CustomerId\n"
                       "The pages printed before the error are in \"" +
                           folder_.filePath("out.partial.pdf") + "\"\n");
}

// The run says that others may read the connection file, and goes on.
TEST_F(ZReportSafety, AConnectionFileOthersMayReadIsWarnedAboutAndUsed) {
    const QString file = folder_.filePath("connect.txt");
    WriteFile(file, SqliteConnection(database_).toUtf8());
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
    // Calls RunZReport itself because Export always adds --connect, and here the connection has to
    // come from the file.
    const ZReportRun run = RunZReport({"export", DataPath("app/city.ini"), "-o", pdf_,
                                       "--connect-file", file, "--params", "Malmö;0"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, "zreport: warning: --connect-file '" + file +
                           "' can be read by other users; make it private with: chmod 600 '" +
                           file + "'\n");
    EXPECT_TRUE(Printed().contains(u"Sean O'Brien"));
}

TEST_F(ZReportSafety, AReportWritesOnlyWhenTheConnectionAllows) {
    ZReportRun run = Export("writes.ini", {});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.startsWith(u"Print error: "));
    EXPECT_TRUE(run.Err.contains(u"attempt to write a readonly database")) << run.Err.toStdString();

    // A read after the refused write shows that the customer's row is still there.
    run = Export("city.ini", {"--params", "Göteborg;0"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(Printed().contains(u"Åsa Lindström")); // unchanged

    // The same template now succeeds, so it was the read-only connection that stopped it above,
    // not a fault in its SQL.
    run = Export("writes.ini", {}, ";ReadOnly=False");
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(Printed().contains(u"Skriven"));
}

} // namespace
} // namespace zr::test
