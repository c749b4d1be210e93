/*
 * Prints seven amounts from a NUMERIC(10,2) column and expects the same texts whichever database
 * holds them. The test's parameter is either "SQLite" or the name of an environment variable with
 * a connection string; if that variable is empty, the test is skipped. The table is created and
 * filled through RecordedRun, printed with numbers.ini, and the texts are compared row by row.
 */
#include "RecordedRun.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// A NUMERIC column prints alike on SQLite and on PostgreSQL, through Qt's driver and through
// ODBC: its text is the value's, not the server's digits, so zeros hide with DISPLAYNULLS=0.
class NumericText : public ::testing::TestWithParam<const char*> {};

TEST_P(NumericText, TheSameTextsOnEveryDatabase) {
    QString connect;
    if (qstrcmp(GetParam(), "SQLite") != 0) {
        connect = qEnvironmentVariable(GetParam());
        if (connect.isEmpty())
            GTEST_SKIP() << GetParam() << " is not set: run under tools/services/run-with-services";
    }
    RecordedRun run(connect);
    // SQLite gets a new file for each run, so a plain table will do. On a server the temporary
    // table vanishes with the session and leaves nothing behind.
    run.Execute(
        connect.isEmpty()
            ? "CREATE TABLE zr_numbers (id INTEGER, label TEXT, amount NUMERIC(10,2))"
            : "CREATE TEMP TABLE zr_numbers (id integer, label text, amount numeric(10,2))");
    run.Execute("INSERT INTO zr_numbers VALUES (1, 'zero', 0);"
                "INSERT INTO zr_numbers VALUES (2, 'cents', 12.50);"
                "INSERT INTO zr_numbers VALUES (3, 'whole', -7.00);"
                "INSERT INTO zr_numbers VALUES (4, 'small', 0.05);"
                "INSERT INTO zr_numbers VALUES (5, 'minus zero', -0.00);"
                "INSERT INTO zr_numbers VALUES (6, 'none', NULL);"
                "INSERT INTO zr_numbers VALUES (7, 'large', 12345678.90)");
    run.Run("numbers.ini");
    // A zero, also -0.00, keeps its TEXT but loses both decimal texts. NULL is not hidden that
    // way: it prints "-", 0.00 and 0. Nor is 0.05, whose DECIMAL is a rounded 0.
    const struct {
        const char* label;
        QStringList texts; // TEXT, DECIMAL2 and DECIMAL of the value
    } rows[] = {
        {"zero", {"0"}},
        {"cents", {"12.5", "12.50", "13"}},
        {"whole", {"-7", "-7.00", "-7"}},
        {"small", {"0.05", "0.05", "0"}},
        {"minus zero", {"0"}},
        {"none", {"-", "0.00", "0"}},
        {"large", {"12345678.9", "12345678.90", "12345679"}},
    };
    QStringList expected;
    for (int i = 0; i < int(std::size(rows)); ++i) {
        // Rows are 5 apart from 40, so the seventh value stands at 70.
        const QString y = QString::number(40 + 5 * i) + u':';
        expected << y + QString::fromLatin1(rows[i].label);
        for (const QString& text : rows[i].texts)
            expected << y + text;
    }
    EXPECT_EQ(run.RowTexts(0), expected);
}

INSTANTIATE_TEST_SUITE_P(Databases, NumericText,
                         ::testing::Values("SQLite", "ZR_PG_CONNECT", "ZR_ODBC_CONNECT"),
                         [](const auto& info) {
                             // The suffix of a test's name: ZR_PG_CONNECT loses its first three
                             // characters and becomes PG_CONNECT.
                             return std::string(info.param) == "SQLite"
                                        ? std::string("SQLite")
                                        : std::string(info.param).substr(3);
                         });

} // namespace
} // namespace zr::test
