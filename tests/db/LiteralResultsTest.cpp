/*
 * Checks which SQL statements count as selecting nothing but literals, and what reading such a
 * statement repeatedly gives on a live connection. The first test needs no database: it runs a
 * table of texts through the classifier. The second runs once per entry of Backends and sets a
 * repeated literal statement against a count over a table that changes between the reads.
 */
#include "Backends.h"

#include "platform/db/LiteralResults.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

TEST(LiteralResults, StatementsOfLiteralsAloneAreKnown) {
    using D = SqlDialect;
    // A sign may belong to a number, so -1.5e3 passes, but "2 - 5" is an expression and does not.
    // One trailing semicolon is accepted; a comment, a dangling comma or a second statement is
    // not.
    const struct {
        D Dialect;
        const char* Sql;
        bool Literals;
    } cases[] = {
        {D::Standard, "SELECT 'Kund', 'Saldo'", true},
        {D::Standard, "  select 'a,b' ,-1.5e3, 7 ;\n", true},
        {D::Standard, "SELECT'x'", true},
        {D::PostgreSQL, "SELECT E'it\\'s', 'a''b'", true},
        {D::Standard, "SELECT 1", true},
        {D::Standard, "SELECT", false},
        {D::Standard, "SELECT 'a' FROM t", false},
        {D::Standard, "SELECT 2 - 5", false},
        {D::Standard, "SELECT 'a' 'b'", false},
        {D::Standard, "SELECT 'a',", false},
        {D::Standard, "SELECT \"name\"", false},
        {D::Standard, "SELECT 'a' -- note", false},
        {D::Standard, "SELECT 'open", false},
        {D::Standard, "SELECT now()", false},
        {D::Standard, "SELECTED 'a'", false},
        {D::Standard, "SELECT 1; DELETE FROM t", false},
        {D::PostgreSQL, "SELECT $$a$$", false},
        {D::SQLite, "SELECT [a]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectsLiteralsAlone(QString::fromUtf8(c.Sql), c.Dialect), c.Literals) << c.Sql;
}

class LiteralReads : public BackendTest {};

// A statement of literals gives its first result again, names and types included; any other
// statement runs again and sees what changed.
TEST_P(LiteralReads, LiteralsReadOnceOthersRunAgain) {
    Execute(connection_, QStringLiteral("CREATE TEMP TABLE zr_literals (id INTEGER)"));
    const QString literals = QStringLiteral("SELECT 'Kund', 7, 'Saldo'");
    const QString count = QStringLiteral("SELECT COUNT(*) FROM zr_literals");
    const auto first = OpenQuery(connection_, literals);
    // Reading 0 before the insert gives the last check its meaning: a kept result would still say
    // 0 there, not 1.
    EXPECT_EQ(OpenQuery(connection_, count)->Fields(0).AsString(), "0");
    Execute(connection_, QStringLiteral("INSERT INTO zr_literals VALUES (1)"));
    for (int read = 0; read < 3; ++read) {
        SCOPED_TRACE(read);
        const auto again = OpenQuery(connection_, literals);
        // ASSERT stops the test here, since the loop below indexes fields by the first result's
        // count.
        ASSERT_EQ(again->RecordCount(), 1);
        ASSERT_EQ(again->FieldCount(), first->FieldCount());
        for (int i = 0; i < first->FieldCount(); ++i) {
            EXPECT_EQ(again->Fields(i).AsString(), first->Fields(i).AsString());
            EXPECT_EQ(again->Fields(i).FieldName(), first->Fields(i).FieldName());
            EXPECT_EQ(again->Fields(i).DataType(), first->Fields(i).DataType());
        }
        // A fixed value, so that two results wrong in the same way do not pass.
        EXPECT_EQ(again->Fields(2).AsString(), "Saldo");
    }
    EXPECT_EQ(OpenQuery(connection_, count)->Fields(0).AsString(), "1");
}

INSTANTIATE_TEST_SUITE_P(Backends, LiteralReads, ::testing::ValuesIn(Backends),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zr::test
