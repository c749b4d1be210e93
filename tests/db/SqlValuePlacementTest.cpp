/*
 * Checks that a value put in place of a placeholder is escaped for the quotes, comment or bare SQL
 * around it, or refused where no escape exists. Placed returns either the finished statement or
 * the error's message, so one table covers both outcomes. The second test fixes what counts as a
 * number, the condition for standing outside quotes.
 */
#include "platform/db/SqlValuePlacement.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// The statement with its one ":P" placeholder taken by the value, or the error's message.
QString Placed(QString statement, const QString& value, SqlDialect dialect) {
    // The statement is a copy that PlaceSqlValue changes in place. It must contain ":P", since the
    // position comes from indexOf.
    try {
        PlaceSqlValue(statement, statement.indexOf(u":P"), u":P", value, dialect);
        return statement;
    } catch (const EDatabaseError& e) {
        return e.Message();
    }
}

TEST(SqlValuePlacement, EscapedForWhatItStandsIn) {
    using D = SqlDialect;
    const QString notANumber = QStringLiteral(
        "The value of :P is no number and stands outside quotes in the SQL statement: put :P "
        "inside quotes");
    // The same value can fare differently by dialect: a]b doubles its bracket for SQL Server but
    // is refused for SQLite, which has no escape there. In E'..' both the backslash and the quote
    // are doubled, so \' becomes \\''. -1 is a number, yet after a minus sign it would make "--1"
    // and begin a comment, so it is refused.
    const struct {
        D Dialect;
        QString Statement, Value, Expected;
    } cases[] = {
        {D::SQLite, "a = ':P'", "O'Brien", "a = 'O''Brien'"},
        {D::SQLite, "a = \":P\"", "x\"y", "a = \"x\"\"y\""},
        {D::SQLite, "a = `:P`", "x`y", "a = `x``y`"},
        {D::SQLite, "a = ':P'", "a\\", "a = 'a\\'"},
        {D::SqlServer, "[:P]", "a]b", "[a]]b]"},
        {D::SQLite, "[:P]", "a]b", "The value of :P would change the quoted name it stands in"},
        {D::PostgreSQL, "E':P'", "\\'", "E'\\\\'''"},
        {D::PostgreSQL, "$$:P$$", "it's", "$$it's$$"},
        {D::PostgreSQL, "$$:P$$", "x$",
         "The value of :P would change the dollar-quoted text it stands in"},
        {D::PostgreSQL, "$a$:P$a$", "$$", "$a$$$$a$"},
        {D::MySQL, "':P'", "\\'", "'\\\\'''"},
        {D::Standard, "-- :P\nx", "it's", "-- it's\nx"},
        {D::Standard, "-- :P\nx", "a\rb",
         "The value of :P would change the SQL comment it stands in"},
        {D::SQLite, "/* :P */", "/*", "/* /* */"},
        {D::PostgreSQL, "/* :P */", "/*",
         "The value of :P would change the SQL comment it stands in"},
        {D::Standard, "a = :P", "7", "a = 7"},
        {D::Standard, "a = :P", "", "a = "},
        {D::Standard, "a = :P", "x", notANumber},
        {D::Standard, "a = -:P", "-1", "The value of :P would change the SQL statement around it"},
        {D::Standard, "':P'", QString(1, QChar(0)),
         "The value of :P holds a NUL character, which no SQL statement can carry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Statement.toStdString() + " <- " + c.Value.toStdString());
        EXPECT_EQ(Placed(c.Statement, c.Value, c.Dialect), c.Expected);
    }
}

TEST(SqlValuePlacement, NumbersStandOutsideQuotes) {
    // Numbers may be parted by commas or spaces, but a decimal point needs digits on both sides
    // and an exponent needs digits after it. Digits outside ASCII do not count.
    for (const char* number : {"7", "-1.5e3", "1,5", "+4", " 7 ", "1, 2 3", "1E+10", "0.25"})
        EXPECT_TRUE(IsNumberList(QString::fromUtf8(number))) << number;
    for (const char* other :
         {"1.", ".5", "1e", "0x10", "1;2", "7 --", "7)", "1 OR 1=1", "٣", "-", "--1", "1.5.3"})
        EXPECT_FALSE(IsNumberList(QString::fromUtf8(other))) << other;
}

} // namespace
} // namespace zr::test
