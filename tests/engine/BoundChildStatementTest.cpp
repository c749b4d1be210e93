#include "RecordedRun.h"

#include "platform/Exception.h"
#include "tests/db/DriverReads.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// The statements BindFields makes of a statement with the given values of :PARA1 and :PARA2.
struct BindCase {
    const char* Statement;
    const char* First;
    const char* Second;
    const char* Text; // null: the statement runs as its text
    QVariantList Values;
};

TEST(BindFields, BindsSingleNumbersOutsideQuotesTypedAsTheirLiterals) {
    const BindCase cases[] = {
        {"SELECT * FROM t WHERE a = :PARA1",
         "7",
         "",
         "SELECT * FROM t WHERE a = ?",
         {QVariant(qlonglong(7))}},
        {"SELECT * FROM t WHERE a = :PARA1",
         " -2.5e1 ",
         "",
         "SELECT * FROM t WHERE a = ?",
         {QVariant(-25.0)}},
        {"SELECT * FROM t WHERE a = :PARA1",
         "99999999999999999999",
         "",
         "SELECT * FROM t WHERE a = ?",
         {QVariant(1e20)}},
        // in the order they stand, a quoted value placed as text
        {"SELECT :PARA2, ':PARA1' WHERE b = :PARA1", "it's", "1.5", nullptr, {}},
        {"SELECT :PARA2, ':PARA1', :PARA1",
         "3",
         "1.5",
         "SELECT ?, '3', ?",
         {QVariant(1.5), QVariant(qlonglong(3))}},
        {"SELECT ':PARA1' /* :PARA2 */", "x", "y", nullptr, {}},   // nothing to bind
        {"SELECT :PARA1", "", "", nullptr, {}},                    // empty
        {"SELECT 1 WHERE a IN (:PARA1)", "1, 2", "", nullptr, {}}, // a list
        {"SELECT 1:PARA1", "5", "", nullptr, {}}, // the number would join the code around
        {"SELECT :PARA1.5", "5", "", nullptr, {}},
        {"SELECT ? + :PARA1", "5", "", nullptr, {}}, // a parameter of its own
    };
    TZRPrinterData job(nullptr, nullptr, nullptr);
    for (const BindCase& c : cases) {
        job.Params[1] = QString::fromUtf8(c.First);
        job.Params[2] = QString::fromUtf8(c.Second);
        const std::optional<TBoundStatement> bound =
            job.BindFields(QString::fromUtf8(c.Statement), nullptr, SqlDialect::SQLite);
        if (!c.Text) {
            EXPECT_FALSE(bound) << c.Statement;
            continue;
        }
        ASSERT_TRUE(bound) << c.Statement;
        EXPECT_EQ(bound->Text, QString::fromUtf8(c.Text));
        EXPECT_EQ(bound->Values, c.Values) << c.Statement;
        for (qsizetype i = 0; i < bound->Values.size(); ++i)
            EXPECT_EQ(bound->Values[i].typeId(), c.Values[i].typeId()) << c.Statement;
    }
    job.Params[1] = QStringLiteral("7");
    EXPECT_FALSE(job.BindFields(QStringLiteral("SELECT :PARA1"), nullptr, SqlDialect::PostgreSQL));
}

struct ChildBackend {
    const char* Name;
    const char* ConnectVariable; // null for SQLite
    DriverReads Reads;
};

void PrintTo(const ChildBackend& backend, std::ostream* os) {
    *os << backend.Name;
}

// A grouped report whose child statement differs from record to record only by a number
// outside quotes: 7 selects by integer division, 2.5 by a floating-point one.
class BoundChildStatement : public ::testing::TestWithParam<ChildBackend> {
protected:
    void SetUp() override {
        if (GetParam().ConnectVariable) {
            connect_ = qEnvironmentVariable(GetParam().ConnectVariable);
            if (connect_.isEmpty())
                GTEST_SKIP() << GetParam().ConnectVariable << " is not set: no server here";
        }
    }

    void Print(RecordedRun& run, const QString& values) {
        run.Execute("CREATE TEMP TABLE Vals (n integer, v varchar(10));"
                    "CREATE TEMP TABLE Items (price double precision, label varchar(20));"
                    "INSERT INTO Items VALUES (3, 'three'), (3.5, 'three and a half'), "
                    "(1.25, 'a quarter');" +
                    values);
        run.Run(QStringLiteral("grouped.ini"), [](TZRPrinterData& job) {
            job.Row1Section.SetText("SELECT v FROM Vals ORDER BY n\nTEXT,20,#STARTROW#,10,,0");
            job.Row2Section.SetText("SELECT label FROM Items WHERE price = :DATA0 / 2\n"
                                    "TEXT,30,#STARTROW#,10,,0");
            for (TStringList* section :
                 {&job.Row3Section, &job.Row4Section, &job.RowTotal1Section, &job.RowTotal2Section,
                  &job.RowTotal3Section, &job.RowTotal4Section})
                section->Clear();
        });
    }

    DriverReadsScope reads_{GetParam().Reads};
    QString connect_;
};

TEST_P(BoundChildStatement, AnIntegerThenAFloatingPointNumberSelectAsTheirLiterals) {
    RecordedRun run(connect_);
    Print(run, "INSERT INTO Vals VALUES (1, '7'), (2, '2.5'), (3, '7'), (4, '-2.5')");
    ASSERT_EQ(run.PageCount(), 1);
    EXPECT_EQ(run.RowTexts(0), QStringList({"40:7", "45:three", "50:2.5", "55:a quarter", "60:7",
                                            "65:three", "70:-2.5"}));
}

TEST_P(BoundChildStatement, AnEmptyValueRunsAsTextAndFailsThere) {
    RecordedRun run(connect_);
    try {
        Print(run, "INSERT INTO Vals VALUES (1, '7'), (2, '')");
        FAIL() << "the run went through";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.Message().contains("syntax error")) << error.Message().toStdString();
    }
    EXPECT_EQ(run.RowTexts(0), QStringList({"40:7", "45:three"})); // the empty value prints none
}

const ChildBackend childBackends[] = {
    {"SQLite", nullptr, DriverReads::Direct},
    {"SQLiteQtQuery", nullptr, DriverReads::QtQuery},
    {"PostgreSQL", "ZR_PG_CONNECT", DriverReads::Direct},
    {"PostgreSQLQtQuery", "ZR_PG_CONNECT", DriverReads::QtQuery},
    {"ODBC", "ZR_ODBC_CONNECT", DriverReads::Direct},
    {"ODBCQtQuery", "ZR_ODBC_CONNECT", DriverReads::QtQuery},
};

INSTANTIATE_TEST_SUITE_P(Backends, BoundChildStatement, ::testing::ValuesIn(childBackends),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zr::test
