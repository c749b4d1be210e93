/*
 * Pins down how placeholders in template texts and queries are replaced by parameter and field
 * values. Replacement goes through the placeholders one by one over the whole text, so a value can
 * itself bring in a placeholder that a later step replaces, and the order decides the result. With
 * a dialect the text counts as SQL and apostrophes in a value are doubled inside a single-quoted
 * literal; without one, values go in as they are.
 */
#include "ReportFixture.h"

#include "platform/Exception.h"

namespace zr::test {
namespace {

// No dialect: the text is not a query, so quotes are left alone.
constexpr std::optional<SqlDialect> Plain = std::nullopt;

QString Expand(const TZRPrinterData& job, const QString& text, std::optional<SqlDialect> sql) {
    return sql ? job.ExpandParams(text, *sql) : job.ExpandParams(text);
}

class Substitution : public ReportFixture {};

TEST_F(Substitution, ParametersExpandInOrderWithoutRegardToCase) {
    // Parameter 1 comes before the higher ones, so ":PARA10" with only parameter 1 set to 7
    // becomes "70". In ":PA:PARA1" the value RA1 joins the ":PA" before it to a new ":PARA1",
    // which is replaced once more. A placeholder lying wholly inside its own value stays, or the
    // replacement would never end.
    const struct {
        QStringList params; // parameters 1, 2, ...
        QString text, expanded;
        std::optional<SqlDialect> sql = SqlDialect::SQLite;
    } cases[] = {
        {{"7"}, "where nr = :PARA1", "where nr = 7"},
        {{"7"}, "where nr = :para1 or :Para1", "where nr = 7 or 7"},
        {{""}, "a:PARA1b", "ab"},
        {{}, "no placeholder", "no placeholder"},
        {{"7"}, ":PARA10", "70"},
        {{":PARA2", "z"}, ":PARA1", "z", Plain},      // a later parameter expands
        {{"q", ":PARA1"}, ":PARA2", ":PARA1", Plain}, // an earlier one stays
        {{"RA1"}, ":PA:PARA1", "RA1", Plain},         // found again with the text before it
        {{"a:PARA1b"}, "x :PARA1 y :para1", "x a:PARA1b y a:PARA1b", Plain}, // holds its own
        {{"a:PARA1b"}, "x = ':PARA1' or ':para1'", "x = 'a:PARA1b' or 'a:PARA1b'"},
        {{"O'Brien"}, "where name = ':PARA1'", "where name = 'O''Brien'"},
        {{"5", "it's"},
         "where a = 'x''y' and b = ':PARA2' and c = :PARA1",
         "where a = 'x''y' and b = 'it''s' and c = 5"},
        {{"O'Brien"}, "Kund ':PARA1' :PARA1", "Kund 'O'Brien' O'Brien", Plain},
    };
    for (const auto& c : cases) {
        // Expanding parameters needs neither printer nor queries, so null pointers will do.
        TZRPrinterData job(nullptr, nullptr, nullptr);
        for (int i = 0; i < c.params.size(); ++i)
            job.SetParam(i + 1, c.params[i]);
        EXPECT_EQ(Expand(job, c.text, c.sql), c.expanded) << c.text.toStdString();
    }
}

TEST_F(Substitution, UnsetParameterFailsOnlyWhereNamed) {
    TZRPrinterData job(nullptr, nullptr, nullptr);
    job.SetParam(1, "x");
    job.SetParam(10, "ten");
    EXPECT_EQ(job.ExpandParams(":PARA1 only"), "x only");
    try {
        job.ExpandParams("a :PARA3");
        ADD_FAILURE() << "no error";
    } catch (const EVariantError& e) {
        EXPECT_EQ(e.Message(), "Invalid variant operation: :PARA3 has no value");
    }
    // The valid numbers are 1 to 10: 10 is accepted above, 11 and 0 are refused.
    EXPECT_THROW(job.SetParam(11, "x"), EVariantError);
    EXPECT_THROW(job.SetParam(0, "x"), EVariantError);
}

TEST_F(Substitution, FieldsHighestIndexFirstThenParameters) {
    TADOQuery five, thirteen;
    five.SetConnection(&connection_);
    five.SQL().Add("SELECT 'f0', 'f1', 'O''Brien', ':PARA1', ':DATA0'");
    five.Open();
    thirteen.SetConnection(&connection_);
    thirteen.SQL().Add("SELECT 0,1,2,3,4,5,6,7,8,9,10,11,'twelve'");
    thirteen.Open();
    TZRPrinterData& job = Job();
    job.SetParam(1, "p");
    // With five fields there is no :DATA12, so :DATA1 matches within it and leaves "f12"; with
    // thirteen, index 12 goes first and gives "twelve". :DATA4 turns into :DATA0 and then f0, and
    // :DATA3 into :PARA1, which the parameters replace afterwards. Without a query, field
    // placeholders stay and parameters still expand.
    const struct {
        const TADOQuery* fields;
        QString text, expanded;
        std::optional<SqlDialect> sql = Plain;
    } cases[] = {
        {&five, ":DATA12 :DATA7 :data0", "f12 :DATA7 f0"},
        {&five, ":DATA3 :DATA4", "p f0"}, // values expand further down
        {&five, "name = ':DATA2' or :DATA2", "name = 'O'Brien' or O'Brien"},
        {&five, "name = ':DATA2' or \":DATA2\"", "name = 'O''Brien' or \"O'Brien\"",
         SqlDialect::SQLite},
        {&thirteen, ":DATA12 :DATA1", "twelve 1"},
        {nullptr, ":DATA0 :PARA1", ":DATA0 p"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.sql ? job.ExpandFields(c.text, c.fields, *c.sql)
                        : job.ExpandFields(c.text, c.fields),
                  c.expanded)
            << c.text.toStdString();
}

} // namespace
} // namespace zr::test
