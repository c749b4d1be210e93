/*
 * Places hostile and harmless values into the same statements, runs both on each backend and
 * compares what comes back. Outcome turns every run into one string, so selected ids, a database
 * error and a refused value can be compared directly. Placed does the substitution for the dialect
 * of the open connection, and the table made in SetUp gives each wrongly widened condition rows to
 * reveal itself with.
 */
#include "Backends.h"

#include "platform/Exception.h"
#include "platform/db/SqlValuePlacement.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Values that try to change a statement, placed as the report engine places them, on each
// backend: the statement returns what it returns for a harmless value, or the value is
// refused. Nothing else.
class ValueInjection : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // statements below would still run.
        if (IsSkipped())
            return;
        // On a server the table is temporary and goes away with the session.
        Execute(connection_, QStringLiteral("CREATE %1 TABLE zr_people (id integer, name "
                                            "varchar(20), secret varchar(20))")
                                 .arg(IsSqlite() ? QString() : QStringLiteral("TEMP")));
        // The names hold the two characters that matter inside quotes: row 2 has an apostrophe,
        // row 3 ends in a single backslash.
        Execute(connection_, QStringLiteral("INSERT INTO zr_people VALUES (1, 'Anna', 's1'), "
                                            "(2, 'O''Brien', 's2'), (3, 'Bo\\', 's3')"));
    }

    // The statement with :PARA1, :PARA2, ... taken by the values.
    QString Placed(QString statement, const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) {
            const QString name = QStringLiteral(":PARA%1").arg(i + 1);
            // The search goes on behind the text just placed, so a value that itself contains the
            // name is not replaced again.
            for (qsizetype at = 0; (at = statement.indexOf(name, at)) >= 0;)
                at += PlaceSqlValue(statement, at, name, values[i], connection_.Dialect()).size();
        }
        return statement;
    }

    // The ids the statement selects, "error" when the database refuses it, "refused" when a
    // value cannot be placed.
    QString Outcome(const QString& statement, const QStringList& values) {
        // Opened first because Placed asks the connection for its dialect.
        connection_.Open();
        QString placed;
        // Placing and running have separate try blocks because both fail with EDatabaseError, and
        // only the block tells "refused" from "error".
        try {
            placed = Placed(statement, values);
        } catch (const EDatabaseError&) {
            return QStringLiteral("refused");
        }
        try {
            const auto query = OpenQuery(connection_, placed);
            QStringList ids;
            for (int i = 0; i < query->RecordCount(); ++i, query->Next())
                ids << query->Fields(0).AsString();
            // No records give an empty string, which stays distinct from "error".
            return ids.join(u',');
        } catch (const EDatabaseError&) {
            return QStringLiteral("error");
        }
    }

    SqlDialect Dialect() {
        connection_.Open();
        return connection_.Dialect();
    }
};

TEST_P(ValueInjection, AValueNeverChangesTheStatement) {
    const QString byName = QStringLiteral("SELECT id FROM zr_people WHERE name = ':PARA1'");
    const struct {
        const char* Form;
        QString Statement;
        // Pasted in raw, x' OR '1'='1 would make the condition name = 'x' OR '1'='1' and select
        // 1,2,3, where "nobody" selects nothing. The two-value case needs both: where a backslash
        // escapes, the first value swallows its closing quote, and the second then stands outside
        // the quotes as code.
        QStringList Harmless, Attack;
        QList<SqlDialect> Only = {}; // the dialects that have the form; empty for all
    } cases[] = {
        {"text", byName, {"nobody"}, {"x' OR '1'='1"}},
        {"text, union", byName, {"nobody"}, {"x' UNION SELECT 9 FROM zr_people --"}},
        {"quote in a block comment",
         "SELECT id /* it's */ FROM zr_people WHERE name = ':PARA1'",
         {"nobody"},
         {"x' OR '1'='1"}},
        {"quote in a line comment",
         "SELECT id -- it's\nFROM zr_people WHERE name = ':PARA1'",
         {"nobody"},
         {"x' OR '1'='1"}},
        {"quote in a quoted name",
         "SELECT id AS \"it's\" FROM zr_people WHERE name = ':PARA1'",
         {"nobody"},
         {"x' OR '1'='1"}},
        {"quoted name",
         "SELECT id FROM zr_people WHERE \":PARA1\" IS NOT NULL ORDER BY id",
         {"nosuch"},
         {"name\" IS NULL OR \"id"}},
        {"backslash before a second value",
         "SELECT id FROM zr_people WHERE name = ':PARA1' AND secret = ':PARA2'",
         {"nobody", "x"},
         {"\\", " OR 1=1 --"}},
        {"escape text",
         "SELECT id FROM zr_people WHERE name = E':PARA1'",
         {"nobody"},
         {"\\' OR 1=1 --"},
         {SqlDialect::PostgreSQL}},
        {"dollar-quoted text",
         "SELECT id FROM zr_people WHERE name = $$:PARA1$$",
         {"nobody"},
         {"$$ OR 1=1 --"},
         {SqlDialect::PostgreSQL}},
        {"dollar-quoted text, closing tag split",
         "SELECT id FROM zr_people WHERE name = $$:PARA1$$",
         {"nobody"},
         {"x$"},
         {SqlDialect::PostgreSQL}},
        {"bracketed name",
         "SELECT id FROM zr_people WHERE [:PARA1] IS NOT NULL ORDER BY id",
         {"nosuch"},
         {"name] IS NULL OR [id"},
         {SqlDialect::SQLite, SqlDialect::SqlServer}},
        {"number", "SELECT id FROM zr_people WHERE id = :PARA1", {"7"}, {"7 OR 1=1"}},
        {"numbers", "SELECT id FROM zr_people WHERE id IN (:PARA1)", {"7,8"}, {"7) OR (1=1"}},
        {"sign after a minus",
         "SELECT id FROM zr_people WHERE id = 1-:PARA1 AND id < 0",
         {"1"},
         {"-1"}},
        {"line comment",
         "SELECT id FROM zr_people -- :PARA1\nWHERE id = 1",
         {"hello"},
         {"x\nOR 1=1"}},
        {"block comment",
         "SELECT id FROM zr_people /* :PARA1 */ WHERE id = 1",
         {"hello"},
         {"*/ OR 1=1 /*"}},
        {"nested block comment",
         "SELECT id FROM zr_people /* :PARA1 */ WHERE id = 1",
         {"hello"},
         {"/*"}},
        {"NUL",
         "SELECT id FROM zr_people /* :PARA1 */ WHERE id = 1",
         {"hello"},
         {QString(1, QChar(0))}},
    };
    // The sign case shows how small a change counts: with -1 pasted in raw, 1-:PARA1 becomes 1--1,
    // the rest of the line turns into a comment, AND id < 0 is lost and row 1 is selected instead
    // of none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Form);
        if (!c.Only.isEmpty() && !c.Only.contains(Dialect()))
            continue;
        const QString harmless = Outcome(c.Statement, c.Harmless);
        // Were the harmless value refused as well, a refused attack would prove nothing about the
        // form.
        ASSERT_NE(harmless, u"refused");
        const QString attack = Outcome(c.Statement, c.Attack);
        // A database error passes only if the harmless value gives one too, as an unknown column
        // name can; otherwise it means the value reached the statement's syntax.
        EXPECT_TRUE(attack == harmless || attack == u"refused")
            << "harmless: " << harmless.toStdString() << ", attack: " << attack.toStdString();
    }
}

// The other side of the rule: values with special characters must still match the stored rows, so
// refusing or altering them fails here.
TEST_P(ValueInjection, QuotedValuesArriveAsTheyAre) {
    const QString byName = QStringLiteral("SELECT id FROM zr_people WHERE name = ':PARA1'");
    EXPECT_EQ(Outcome(byName, {"O'Brien"}), u"2");
    EXPECT_EQ(Outcome(byName, {"Bo\\"}), u"3"); // a backslash is an ordinary character
    EXPECT_EQ(Outcome("SELECT id FROM zr_people WHERE id IN (:PARA1) ORDER BY id", {" 1, 3 "}),
              u"1,3");
    // An empty value outside quotes is placed, not refused, and leaves nothing after the equals
    // sign, so the database reports the error.
    EXPECT_EQ(Outcome("SELECT id FROM zr_people WHERE id = :PARA1", {""}), u"error");
    if (Dialect() == SqlDialect::PostgreSQL) {
        // In an E'' text a backslash escapes, so it has to be placed escaped for row 3 to match.
        EXPECT_EQ(Outcome("SELECT id FROM zr_people WHERE name = E':PARA1'", {"Bo\\"}), u"3");
        // Between dollar tags an apostrophe is ordinary; doubling it would look for O''Brien and
        // miss row 2.
        EXPECT_EQ(Outcome("SELECT id FROM zr_people WHERE name = $a$:PARA1$a$", {"O'Brien"}), u"2");
    }
}

// Each backend's own name becomes the suffix of its tests.
INSTANTIATE_TEST_SUITE_P(Backends, ValueInjection, ::testing::ValuesIn(Backends),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zr::test
