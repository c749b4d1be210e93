/*
 * Runs export through --connect against real database servers and checks the PDF's text or the
 * error output. The parameterized tests run once for each environment variable named at the end,
 * which holds a connection string, and are skipped when it is unset. They cover query results,
 * parameters bound as values, refused writes, hidden passwords and the place named in a failure. A
 * last plain test covers connections that fail without a server.
 */
#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// --connect reaches the database servers that tools/test starts.
class ZReportDatabase : public ::testing::TestWithParam<const char*> {
protected:
    // GetParam() is the name of an environment variable, not the connection string itself.
    // GTEST_SKIP here keeps the test body from running, so the tests may rely on connection_ being
    // filled and pdftotext being installed.
    void SetUp() override {
        connection_ = qEnvironmentVariable(GetParam());
        if (connection_.isEmpty())
            GTEST_SKIP() << GetParam() << " is not set: the database service is not running";
        if (!HaveProgram("pdftotext"))
            GTEST_SKIP() << "poppler-utils are not installed";
        ASSERT_TRUE(folder_.isValid());
    }

    QString connection_;
    QTemporaryDir folder_;
};

TEST_P(ZReportDatabase, RunsTheQueriesOnTheServer) {
    const QString pdf = folder_.filePath("rows.pdf");
    const ZReportRun run = RunZReport({"export", DataPath("app/rows.ini"), "-o", pdf, "--connect",
                                       connection_, "--locale", "sv_SE"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(u"Rad 60"));
    // The decimal comma comes from --locale sv_SE in the command above.
    EXPECT_TRUE(text.contains(u"90,00"));
}

TEST_P(ZReportDatabase, AFailedLoginNeverShowsThePassword) {
    // Captures the text after Password= or PWD= up to the next semicolon, so "PWD=abc;Port=1"
    // gives "abc". The match is case-sensitive.
    const QString password = QRegularExpression(QStringLiteral("(?:Password|PWD)=([^;]+)"))
                                 .match(connection_)
                                 .captured(1);
    // An empty password must stop the test: every string contains the empty one, so the last check
    // could not hold.
    ASSERT_FALSE(password.isEmpty());
    QString wrong = connection_;
    // Appending a letter keeps the real password inside the wrong one, "abc" in "abcx", so a
    // single search of the error text finds either.
    wrong.replace(password, password + QStringLiteral("x"));
    const ZReportRun run = RunZReport({"export", DataPath("app/rows.ini"), "-o",
                                       folder_.filePath("rows.pdf"), "--connect", wrong});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.startsWith(u"Print error: ")) << run.Err.toStdString();
    EXPECT_FALSE(run.Err.contains(password)) << run.Err.toStdString();
}

TEST_P(ZReportDatabase, AParameterIsOnlyAValue) {
    const QString pdf = folder_.filePath("names.pdf");
    // The last two values would change the query if they were pasted into its text. Bound as
    // values they are just names that match no row, and the export still succeeds. None holds a
    // semicolon, which would split it into two parameters.
    for (const char* value : {"Anna", "x' OR '1'='1", "x' UNION SELECT 'Bo' --"}) {
        SCOPED_TRACE(value);
        const ZReportRun run = RunZReport({"export", DataPath("app/names.ini"), "-o", pdf,
                                           "--connect", connection_, "--params", value});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        const QString text = PdfText(pdf);
        EXPECT_EQ(text.contains(u"Anna"), QString::fromUtf8(value) == u"Anna");
        EXPECT_FALSE(text.contains(u"Bo"));
    }
}

TEST_P(ZReportDatabase, AReportCannotWrite) {
    const ZReportRun run = RunZReport({"export", DataPath("app/creates.ini"), "-o",
                                       folder_.filePath("creates.pdf"), "--connect", connection_});
    EXPECT_EQ(run.ExitCode, 1);
    // The server itself refuses the write, and its error text reaches stderr.
    EXPECT_TRUE(run.Err.contains(u"read-only transaction")) << run.Err.toStdString();
}

// A template whose rows are the given query's, one text each.
QString RowsTemplate(const QTemporaryDir& folder, const QString& name, const QString& query) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("[General]\nSTARTROW=40\nMAXROW=260\nROWHEIGHT=5\n[RowData]\n" + query +
                "\nTEXT,20,#STARTROW#,10,,0\n")
                   .toUtf8());
    return file.fileName();
}

// A failure says what failed and where, the record its own (on PostgreSQL read through libpq:
// psqlODBC reads a whole result at once, and a failure of it has no record), and nothing else:
// no notice of the server's, which only --verbose passes on.
TEST_P(ZReportDatabase, AFailureNamesItsOwnRecordAndNothingElse) {
    // The variable's name tells the two drivers apart; the record number is expected for libpq
    // alone.
    const bool libpq = QString::fromUtf8(GetParam()) == u"ZR_PG_CONNECT";
    // The divisor is zero just where g equals the argument, so division.arg(30) yields 29 good
    // rows and fails on record 30. The case of 23456 fails deep into the result, after many rows
    // have been read.
    const QString division =
        QStringLiteral("SELECT 10 / (g - %1) FROM generate_series(1, 30000) g");
    const struct {
        QString query;
        QString message;
        QString record; // the end of the place's line
    } cases[] = {
        {division.arg(23456), "division by zero", libpq ? " (record 23456)" : ""},
        {division.arg(30), "division by zero", libpq ? " (record 30)" : ""},
        {division.arg(1), "division by zero", libpq ? " (record 1)" : ""},
        {"SELECT 1 +", "syntax error", ""},
        {"SELECT * FROM zr_nosuch", "zr_nosuch", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const QString report = RowsTemplate(folder_, "failing.ini", c.query);
        const ZReportRun run = RunZReport(
            {"export", report, "-o", folder_.filePath("f.pdf"), "--connect", connection_});
        EXPECT_EQ(run.ExitCode, 1);
        // Besides the note of the pages printed before the error, where there are some.
        QStringList lines = run.Err.split(u'\n', Qt::SkipEmptyParts);
        // The note on partial output depends on how far the run got, so it is dropped before the
        // lines are counted.
        lines.removeIf([](const QString& line) { return line.contains(u".partial."); });
        // An ASSERT, since the checks below index both lines.
        ASSERT_EQ(lines.size(), 2) << run.Err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(u"Print error: Query failed: ERROR: "))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(c.message)) << lines[0].toStdString();
        // Compared whole, so any extra text after the query or the record number fails the test.
        EXPECT_EQ(lines[1], "  in failing.ini, [RowData] line 6: " + c.query + c.record);
    }
    if (!libpq)
        return;
    // ROLLBACK outside a transaction draws the server's warning.
    const QString report = RowsTemplate(folder_, "warns.ini", QStringLiteral("ROLLBACK"));
    // The two runs differ in --verbose alone; the warning must show up exactly when it is given,
    // and neither run may fail because of it.
    for (const bool verbose : {false, true}) {
        QStringList arguments{"export",    report,     "-o", folder_.filePath("w.pdf"),
                              "--connect", connection_};
        if (verbose)
            arguments << "--verbose";
        const ZReportRun run = RunZReport(arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        EXPECT_EQ(run.Err.contains(u"WARNING:  there is no transaction in progress"), verbose)
            << run.Err.toStdString();
    }
}

// The suffix drops the leading "ZR_", so the tests are named after PG_CONNECT and ODBC_CONNECT. A
// new variable's name needs at least three characters, or substr throws.
INSTANTIATE_TEST_SUITE_P(Servers, ZReportDatabase,
                         ::testing::Values("ZR_PG_CONNECT", "ZR_ODBC_CONNECT"),
                         [](const auto& info) { return std::string(info.param).substr(3); });

// A connection that cannot be made fails the report with the database layer's reason.
TEST(ZReportConnection, BadConnectionStringsFailWithTheReason) {
    // These connections fail before any server is involved, so a plain TEST is enough and the
    // fixture's skips do not apply.
    const struct {
        const char* connection;
        const char* reason;
    } cases[] = {
        {"Provider=Nope;Data Source=x", "Unknown provider 'Nope'"},
        {"Provider=SQLite", "SQLite connection string has no Data Source"},
        {"Provider=SQLite;Data Source=/no/such/folder/demo.sqlite", ""},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connection);
        const ZReportRun run =
            RunZReport({"export", DataPath("app/rows.ini"), "-o", folder.filePath("rows.pdf"),
                        "--connect", QString::fromUtf8(c.connection)});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(run.Err.startsWith(u"Print error: ")) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.reason))) << run.Err.toStdString();
    }
}

} // namespace
} // namespace zr::test
