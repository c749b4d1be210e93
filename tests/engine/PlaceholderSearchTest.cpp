#include "ReportFixture.h"

namespace zr::test {
namespace {

class PlaceholderSearch : public ReportFixture {};

// Placeholders are found among other colons, in any letter case, at either end of the text
// and next to letters that are not ASCII.
TEST_F(PlaceholderSearch, ParametersAmongOtherColons) {
    const struct {
        QStringList params;
        QString text, expanded;
    } cases[] = {
        {{"7"}, "a::PARA1", "a:7"},
        {{"7"}, ":PAR :PARA :PARA1:", ":PAR :PARA 7:"},
        {{"7"}, "x = ':' || :pArA1", "x = ':' || 7"},
        {{"7", "8"}, ":PARA1:PARA2", "78"},
        {{"7"}, "\u00e5:PARA1\u00e4 :PAR\u0130A1", "\u00e57\u00e4 :PAR\u0130A1"},
        {{"x:para1y"}, ":PARA1 :Para1", "x:para1y x:para1y"}, // holds its own in another case
        {{":", "PARA1"}, ":PARA1:PARA2", ":PARA1"},           // a colon inserted before
        {{}, "", ""},
        {{}, ":::", ":::"},
    };
    for (const auto& c : cases) {
        TZRPrinterData job(nullptr, nullptr, nullptr);
        for (int i = 0; i < c.params.size(); ++i)
            job.SetParam(i + 1, c.params[i]);
        EXPECT_EQ(job.ExpandParams(c.text), c.expanded) << c.text.toStdString();
    }
}

TEST_F(PlaceholderSearch, FieldsWithManyDigitsAndQuotes) {
    TADOQuery fields;
    fields.SetConnection(&connection_);
    QStringList columns;
    for (int i = 0; i < 112; ++i)
        columns << QStringLiteral("'v%1'").arg(i);
    columns[111] = "'it''s'";
    fields.SQL().Add("SELECT " + columns.join(','));
    fields.Open();
    TZRPrinterData& job = Job();
    const struct {
        QString text, expanded;
    } cases[] = {
        {":DATA111 :data11 :Data1", "it's v11 v1"},
        {"where a = ':DATA111' and b = :DATA111", "where a = 'it's' and b = it's"},
        {"::DATA10:DATA100", ":v10v100"},
        {":DATA112", "v112"}, // no field 112: field 11 and then a "2"
    };
    for (const auto& c : cases)
        EXPECT_EQ(job.ExpandFields(c.text, &fields), c.expanded) << c.text.toStdString();
    EXPECT_EQ(job.ExpandFields("where a = ':DATA111'", &fields, SqlDialect::SQLite),
              "where a = 'it''s'");
}

} // namespace
} // namespace zr::test
