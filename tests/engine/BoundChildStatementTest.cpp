#include "RecordedRun.h"

#include "platform/Exception.h"
#include "tests/db/DriverReads.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// The statements BindFields makes of a statement with the given values of :PARA1 and :PARA2:
// the code with `?` in the places of the values bound, and those values.
struct BindCase {
    const char* Statement;
    const char* First;
    const char* Second;
    const char* Code; // null: the statement runs as its text
    QStringList Values;
};

TEST(BindFields, BindsSingleNumbersOutsideQuotesThatReadAsAParameterWould) {
    const BindCase cases[] = {
        {"SELECT * FROM t WHERE a = :PARA1", "7", "", "SELECT * FROM t WHERE a = ?", {"7"}},
        {"SELECT * FROM t WHERE a = :PARA1",
         " -2.5e1 ",
         "",
         "SELECT * FROM t WHERE a = ?",
         {" -2.5e1 "}},
        // in the order they stand, a quoted value placed as text
        {"SELECT :PARA2, ':PARA1' WHERE b = :PARA1", "it's", "1.5", nullptr, {}},
        {"SELECT :PARA2, ':PARA1', :PARA1", "3", "1.5", "SELECT ?, '3', ?", {"1.5", "3"}},
        {"SELECT ':PARA1' /* :PARA2 */", "x", "y", nullptr, {}},   // nothing to bind
        {"SELECT :PARA1", "", "", nullptr, {}},                    // empty
        {"SELECT 1 WHERE a IN (:PARA1)", "1, 2", "", nullptr, {}}, // a list
        {"SELECT 1 WHERE a IN (:PARA1)", "1", "", "SELECT 1 WHERE a IN (?)", {"1"}},
        {"SELECT 1:PARA1", "5", "", nullptr, {}}, // the number would join the code around
        {"SELECT :PARA1.5", "5", "", nullptr, {}},
        {"SELECT ? + :PARA1", "5", "", nullptr, {}}, // a parameter of its own
        {"SELECT 2 -:PARA1", "-1", "", nullptr, {}}, // "--" begins a comment
        {"SELECT 2 %:PARA1", "-1", "", nullptr, {}}, // "%-" is one operator on PostgreSQL
        {"SELECT 2 - :PARA1", "-1", "", "SELECT 2 - ?", {"-1"}},
        {"SELECT 2 -:PARA1", "1", "", "SELECT 2 -?", {"1"}},
        // a number alone in a list of ORDER BY, GROUP BY or DISTINCT ON is a column's position
        {"SELECT a, b FROM t ORDER BY :PARA1", "2", "", nullptr, {}},
        {"SELECT a, b FROM t ORDER BY a, :PARA1", "2", "", nullptr, {}},
        {"SELECT a, count(*) FROM t GROUP BY ( :PARA1 )", "1", "", nullptr, {}},
        {"SELECT DISTINCT ON (:PARA1) a FROM t", "1", "", nullptr, {}},
        {"SELECT a, :PARA1 FROM t ORDER BY a", "2", "", "SELECT a, ? FROM t ORDER BY a", {"2"}},
        {"SELECT a FROM t ORDER BY a LIMIT :PARA1",
         "2",
         "",
         "SELECT a FROM t ORDER BY a LIMIT ?",
         {"2"}},
        {"SELECT a FROM t ORDER BY abs(a - :PARA1)",
         "2",
         "",
         "SELECT a FROM t ORDER BY abs(a - ?)",
         {"2"}},
    };
    TZRPrinterData job(nullptr, nullptr, nullptr);
    for (const SqlDialect dialect : {SqlDialect::SQLite, SqlDialect::PostgreSQL}) {
        for (const BindCase& c : cases) {
            SCOPED_TRACE(c.Statement);
            job.Params[1] = QString::fromUtf8(c.First);
            job.Params[2] = QString::fromUtf8(c.Second);
            const QString statement = QString::fromUtf8(c.Statement);
            const std::optional<TBoundStatement> bound =
                job.BindFields(statement, nullptr, dialect);
            if (!c.Code) {
                EXPECT_FALSE(bound);
                continue;
            }
            ASSERT_TRUE(bound);
            EXPECT_EQ(bound->QuestionMarkCode(), QString::fromUtf8(c.Code));
            EXPECT_EQ(bound->Values, c.Values);
            EXPECT_EQ(bound->Text(), job.ExpandFields(statement, nullptr, dialect));
        }
    }
}

struct ChildBackend {
    const char* Name;
    const char* ConnectVariable; // null for SQLite
    DriverReads Reads;
    const char* TypeOf; // the type of :DATA0, as the database names it
    bool Binds;         // whether a server's connection binds (prepares) child statements
};

void PrintTo(const ChildBackend& backend, std::ostream* os) {
    *os << backend.Name;
}

// A grouped report whose child statement differs from record to record only by a number
// outside quotes (the values of Vals.v, in the order of Vals.n).
class BoundChildStatement : public ::testing::TestWithParam<ChildBackend> {
protected:
    void SetUp() override {
        if (GetParam().ConnectVariable) {
            connect_ = qEnvironmentVariable(GetParam().ConnectVariable);
            if (connect_.isEmpty())
                GTEST_SKIP() << GetParam().ConnectVariable << " is not set: no server here";
        }
    }

    // Prints the child statement for each value, its columns side by side; a `?` in a comment
    // after it keeps the statement from being bound, so that it runs as its text.
    void Print(RecordedRun& run, const QStringList& values, const QString& child,
               bool asText = false, int columns = 1) {
        QString inserts;
        for (qsizetype i = 0; i < values.size(); ++i)
            inserts += QStringLiteral(";INSERT INTO Vals VALUES (%1, '%2')").arg(i).arg(values[i]);
        run.Execute("CREATE TEMP TABLE Vals (n integer, v varchar(60));"
                    "CREATE TEMP TABLE Items (price double precision, label varchar(20));"
                    "INSERT INTO Items VALUES (3, 'three'), (3.5, 'three and a half'), "
                    "(1.25, 'a quarter')" +
                    inserts);
        QString row2 = child + (asText ? QStringLiteral(" /* ? */") : QString());
        for (int column = 0; column < columns; ++column)
            row2 += QStringLiteral("\nTEXT,%1,#STARTROW#,10,,%2").arg(30 + 50 * column).arg(column);
        run.Run(QStringLiteral("grouped.ini"), [&row2](TZRPrinterData& job) {
            job.Row1Section.SetText("SELECT v FROM Vals ORDER BY n\nTEXT,20,#STARTROW#,10,,0");
            job.Row2Section.SetText(row2);
            for (TStringList* section :
                 {&job.Row3Section, &job.Row4Section, &job.RowTotal1Section, &job.RowTotal2Section,
                  &job.RowTotal3Section, &job.RowTotal4Section})
                section->Clear();
        });
    }

    // The statements prepared on the server's session, on the run's own connection.
    static int PreparedOnTheServer(RecordedRun& run) {
        TADOQuery query;
        query.SetConnection(run.Job().RowQuery->Connection());
        query.SQL().Add(QStringLiteral("SELECT count(*) FROM pg_prepared_statements"));
        query.Open();
        return int(query.Fields(0).AsFloat());
    }

    // The pages of the child statement bound and as its text, which must read alike.
    void ExpectTheTextsPages(const QStringList& values, const QString& child, int columns) {
        RecordedRun bound(connect_);
        Print(bound, values, child, false, columns);
        if (GetParam().ConnectVariable) {
            EXPECT_EQ(PreparedOnTheServer(bound) > 0, GetParam().Binds);
        }
        RecordedRun text(connect_);
        Print(text, values, child, true, columns);
        ASSERT_EQ(bound.PageCount(), text.PageCount());
        for (int page = 0; page < bound.PageCount(); ++page)
            EXPECT_EQ(bound.RowTexts(page), text.RowTexts(page));
    }

    DriverReadsScope reads_{GetParam().Reads};
    QString connect_;
};

// 7 selects by integer division, 2.5 by a floating-point (or numeric) one.
TEST_P(BoundChildStatement, AnIntegerThenAFloatingPointNumberSelectAsTheirLiterals) {
    RecordedRun run(connect_);
    Print(run, {"7", "2.5", "7", "-2.5"},
          QStringLiteral("SELECT label FROM Items WHERE price = :DATA0 / 2"));
    ASSERT_EQ(run.PageCount(), 1);
    EXPECT_EQ(run.RowTexts(0), QStringList({"40:7", "45:three", "50:2.5", "55:a quarter", "60:7",
                                            "65:three", "70:-2.5"}));
}

// Each value takes the type its literal has, from record to record: integers of 32 and 64
// bits at their ends, larger ones, decimals and exponents.
TEST_P(BoundChildStatement, EachValueIsTypedAsItsLiteralInTheText) {
    ExpectTheTextsPages(
        {"7", "-7", "2147483647", "-2147483648", "2147483648", "+2147483648",
         "-9223372036854775808", "9223372036854775808", "2.5", "-2.5e1", "1e3", "0.1", "1.50",
         "-0.0", "99999999999999999999", "12345678901234567890.12345678901234567890", "7"},
        QStringLiteral("SELECT %1, :DATA0, :DATA0 / 2").arg(QString::fromUtf8(GetParam().TypeOf)),
        3);
}

// A failure of the bound statement gives the message the text gives, and the run ends there.
TEST_P(BoundChildStatement, AFailureGivesTheMessageOfTheText) {
    const QStringList values = {"8", "7"};
    const QString child = QStringLiteral("SELECT abs(-9223372036854775807 - 1 + :DATA0 - 7)");
    QString messages[2];
    for (const bool asText : {false, true}) {
        RecordedRun run(connect_);
        try {
            Print(run, values, child, asText);
            ADD_FAILURE() << "the run went through";
        } catch (const EDatabaseError& error) {
            messages[asText] = error.Message();
        }
        EXPECT_EQ(run.RowTexts(0), QStringList({"40:8", "45:9223372036854775807", "50:7"}));
    }
    EXPECT_FALSE(messages[0].isEmpty());
    EXPECT_EQ(messages[0], messages[1]);
}

// An empty value cannot be bound: the statement runs as its text and fails there.
TEST_P(BoundChildStatement, AnEmptyValueRunsAsTextAndFailsThere) {
    RecordedRun run(connect_);
    try {
        Print(run, {"7", ""}, QStringLiteral("SELECT label FROM Items WHERE price = :DATA0 / 2"));
        FAIL() << "the run went through";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.Message().contains("syntax error")) << error.Message().toStdString();
    }
    EXPECT_EQ(run.RowTexts(0), QStringList({"40:7", "45:three"})); // the empty value prints none
}

// A level's totals statement is bound as the level's rows' statement is: on a server its code
// is prepared, whether the connection reads ahead or not.
TEST_P(BoundChildStatement, TotalsStatementsAreBoundAsTheRowsStatements) {
    if (!GetParam().ConnectVariable || !GetParam().Binds)
        GTEST_SKIP() << "the prepared statements are seen on a server that binds";
    for (const TConnectionAccess access :
         {TConnectionAccess::ReadWrite, TConnectionAccess::ReadOnly}) {
        RecordedRun run(connect_, access);
        run.Run(QStringLiteral("grouped.ini"), [](TZRPrinterData& job) {
            job.Row1Section.SetText(
                "SELECT n FROM generate_series(1, 2) n ORDER BY n\nTEXT,20,#STARTROW#,10,,0");
            job.Row2Section.SetText("SELECT :DATA0 * 10 + m FROM generate_series(1, 2) m "
                                    "ORDER BY 1\nTEXT,30,#STARTROW#,10,,0");
            job.RowTotal2Section.SetText("SELECT /* level 2 */ :DATA0 * 100\n"
                                         "TEXT,30,#STARTROW#,10,,0");
            for (TStringList* section : {&job.Row3Section, &job.Row4Section, &job.RowTotal1Section,
                                         &job.RowTotal3Section, &job.RowTotal4Section})
                section->Clear();
        });
        const QStringList texts = run.Texts(0);
        for (const char* text : {"11", "12", "100", "21", "22", "200"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
        TADOQuery prepared;
        prepared.SetConnection(run.Job().RowQuery->Connection());
        prepared.SQL().Add(QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE "
                                          "statement LIKE '%level 2 */%'"));
        prepared.Open();
        EXPECT_GE(prepared.Fields(0).AsFloat(), 1)
            << "read ahead: " << (access == TConnectionAccess::ReadOnly);
    }
}

const ChildBackend childBackends[] = {
    {"SQLite", nullptr, DriverReads::Direct, "typeof(:DATA0)", true},
    {"SQLiteQtQuery", nullptr, DriverReads::QtQuery, "typeof(:DATA0)", true},
    {"PostgreSQL", "ZR_PG_CONNECT", DriverReads::Direct, "pg_typeof(:DATA0)::text", true},
    {"PostgreSQLQtQuery", "ZR_PG_CONNECT", DriverReads::QtQuery, "pg_typeof(:DATA0)::text", false},
    {"ODBC", "ZR_ODBC_CONNECT", DriverReads::Direct, "pg_typeof(:DATA0)::text", true},
    {"ODBCQtQuery", "ZR_ODBC_CONNECT", DriverReads::QtQuery, "pg_typeof(:DATA0)::text", false},
};

INSTANTIATE_TEST_SUITE_P(Backends, BoundChildStatement, ::testing::ValuesIn(childBackends),
                         [](const auto& info) { return std::string(info.param.Name); });

// A grouped report of up to four levels on a server's connection that only reads: each level's
// statements for its parent's records are sent ahead of their reads, and the next record's
// level below is opened while a record prints, with its own children sent after it.
class ChildStatementsReadAhead : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        connect_ = qEnvironmentVariable(GetParam());
        if (connect_.isEmpty())
            GTEST_SKIP() << GetParam() << " is not set: no server here";
    }

    // Runs the report of the levels' row statements, and of their totals statements where
    // given, bound or as their texts; a `?` in a comment keeps a statement from being bound.
    void Print(RecordedRun& run, const std::vector<const char*>& rows, bool asText,
               const std::vector<const char*>& totals = {}) {
        run.Run(QStringLiteral("grouped.ini"), [&](TZRPrinterData& job) {
            TStringList* const levels[] = {&job.Row1Section, &job.Row2Section, &job.Row3Section,
                                           &job.Row4Section};
            TStringList* const totalsOf[] = {&job.RowTotal1Section, &job.RowTotal2Section,
                                             &job.RowTotal3Section, &job.RowTotal4Section};
            for (std::size_t level = 0; level < 4; ++level) {
                levels[level]->SetText(level < rows.size() ? Section(rows[level], asText, level)
                                                           : QString());
                totalsOf[level]->SetText(level < totals.size() && totals[level]
                                             ? Section(totals[level], asText, level)
                                             : QString());
            }
        });
    }

    static QString Section(const char* statement, bool asText, std::size_t level) {
        return QStringLiteral("%1%2\nTEXT,%3,#STARTROW#,10,,0\nTEXT,%4,#STARTROW#,10,,1")
            .arg(QString::fromUtf8(statement), asText ? " /* ? */" : "")
            .arg(20 + 10 * level)
            .arg(100 + 10 * level);
    }

    // Runs the report as Print does, which must fail: its message and place (the text's
    // marker taken out), and the texts of the pages printed before.
    QString PrintFailing(const std::vector<const char*>& rows, bool asText,
                         const std::vector<const char*>& totals, QList<QStringList>& pages) {
        RecordedRun run(connect_, TConnectionAccess::ReadOnly);
        QString failure;
        try {
            Print(run, rows, asText, totals);
            ADD_FAILURE() << "the run went through";
        } catch (const EDatabaseError& error) {
            failure =
                error.Message() + u'|' + QString(error.Where()).remove(QStringLiteral(" /* ? */"));
        }
        for (int page = 0; page < run.PageCount(); ++page)
            pages.push_back(run.Texts(page));
        return failure;
    }

    // The texts of every page, bound and as their texts.
    void ExpectTheTextsPages(const std::vector<const char*>& rows,
                             const std::vector<const char*>& totals, int pageCount) {
        QList<QStringList> pages[2];
        for (const bool asText : {false, true}) {
            RecordedRun run(connect_, TConnectionAccess::ReadOnly);
            Print(run, rows, asText, totals);
            EXPECT_TRUE(run.Job().LevelQueries[2]->ReadsAhead());
            EXPECT_EQ(run.PageCount(), pageCount);
            for (int page = 0; page < run.PageCount(); ++page)
                pages[asText].push_back(run.Texts(page));
        }
        EXPECT_EQ(pages[0], pages[1]);
    }

    QString connect_;
};

// The pages read as those of the statements run as their text, with the page sections that
// run between them, and totals statements of their own between the levels' reads.
TEST_P(ChildStatementsReadAhead, PagesReadAsThoseOfTheText) {
    const struct {
        const char* Name;
        std::vector<const char*> Rows; // of levels 1 to 4
        std::vector<const char*> Totals;
        int Pages;
    } reports[] = {
        {"two levels",
         {"SELECT CASE WHEN n % 3 = 0 THEN n + 0.5 ELSE n END, n FROM generate_series(1, 12) n "
          "ORDER BY 2",
          "SELECT :DATA0 * 10 + m, :DATA0 / 4 FROM generate_series(1, 5) m ORDER BY m"},
         {},
         2},
        {"three levels",
         {"SELECT n, n * 2 FROM generate_series(1, 6) n ORDER BY 1",
          "SELECT :DATA0 * 10 + m, m FROM generate_series(1, 3) m ORDER BY 2",
          "SELECT :DATA0 + k / 10.0, k FROM generate_series(1, 2) k ORDER BY 2"},
         {},
         2},
        {"four levels, more records than are opened ahead",
         {"SELECT n, n FROM generate_series(1, 5) n ORDER BY 1",
          "SELECT :DATA0 * 10 + m, m FROM generate_series(1, 4) m ORDER BY 2",
          "SELECT :DATA0 * 10 + k, k FROM generate_series(1, 3) k ORDER BY 2",
          "SELECT :DATA0 + j / 10.0, j FROM generate_series(0, :DATA1 % 3) j ORDER BY 2"},
         {},
         5},
        {"three levels with totals statements of their own",
         {"SELECT n, n * 2 FROM generate_series(1, 4) n ORDER BY 1",
          "SELECT :DATA0 * 10 + m, m FROM generate_series(1, 3) m ORDER BY 2",
          "SELECT :DATA0 + k / 10.0, k FROM generate_series(1, 2) k ORDER BY 2"},
         {nullptr, "SELECT 'sum', :DATA0 * 100 FROM generate_series(1, 2) m",
          "SELECT 'sum', :DATA0 + 0.25"},
         2},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.Name);
        ExpectTheTextsPages(report.Rows, report.Totals, report.Pages);
    }
}

// A level's statement that fails for a record opened ahead fails in the record's own turn,
// as its text does: the same message at the same line, after the same pages.
TEST_P(ChildStatementsReadAhead, AFailureAheadComesInItsTurn) {
    const std::vector<const char*> rows = {
        "SELECT n, n FROM generate_series(1, 6) n ORDER BY 1",
        "SELECT :DATA0 * 10 + m, 12 / (:DATA0 - 4) FROM generate_series(1, 3) m ORDER BY 1",
        "SELECT :DATA0 + k / 10.0, k FROM generate_series(1, 2) k ORDER BY 2"};
    QString failures[2];
    QList<QStringList> pages[2];
    for (const bool asText : {false, true})
        failures[asText] = PrintFailing(rows, asText, {}, pages[asText]);
    EXPECT_TRUE(failures[0].contains(u"division by zero")) << failures[0].toStdString();
    EXPECT_EQ(failures[0], failures[1]);
    EXPECT_EQ(pages[0], pages[1]);
    ASSERT_FALSE(pages[0].isEmpty());
    EXPECT_TRUE(pages[0].back().contains(u"33")) << "the third record's rows print first";
}

// A totals statement, sent ahead with its level's statement, that fails for a record fails in
// its own turn, as its text does: the totals and rows before it print as the text's do.
TEST_P(ChildStatementsReadAhead, ATotalsFailureAheadComesInItsTurn) {
    const std::vector<const char*> rows = {
        "SELECT n, n FROM generate_series(1, 4) n ORDER BY 1",
        "SELECT :DATA0 * 10 + m, m FROM generate_series(1, 3) m ORDER BY 2",
        "SELECT :DATA0 + k / 10.0, k FROM generate_series(1, 2) k ORDER BY 2"};
    const std::vector<const char*> totals = {nullptr, "SELECT 'sum', :DATA0 * 100",
                                             "SELECT 'sum', 12 / (:DATA0 - 31)"};
    QString failures[2];
    QList<QStringList> pages[2];
    for (const bool asText : {false, true})
        failures[asText] = PrintFailing(rows, asText, totals, pages[asText]);
    EXPECT_TRUE(failures[0].contains(u"division by zero")) << failures[0].toStdString();
    EXPECT_TRUE(failures[0].contains(u"[rowtotal3]")) << failures[0].toStdString();
    EXPECT_EQ(failures[0], failures[1]);
    EXPECT_EQ(pages[0], pages[1]);
    ASSERT_FALSE(pages[0].isEmpty());
    EXPECT_TRUE(pages[0].back().contains(u"31.2")) << "the failing record's rows print first";
}

// A page section's statement for the next page is sent ahead as the page's is read: the pages
// read as those of a connection that may write, which reads nothing ahead.
TEST_P(ChildStatementsReadAhead, PageSectionsReadAsThoseReadInTurn) {
    const std::vector<const char*> rows = {
        "SELECT n, n FROM generate_series(1, 30) n ORDER BY 1",
        "SELECT :DATA0 * 10 + m, m FROM generate_series(1, 3) m ORDER BY 2"};
    QList<QStringList> pages[2];
    for (const TConnectionAccess access :
         {TConnectionAccess::ReadOnly, TConnectionAccess::ReadWrite}) {
        RecordedRun run(connect_, access);
        run.Run(QStringLiteral("grouped.ini"), [&](TZRPrinterData& job) {
            for (TStringList* other :
                 {&job.Row3Section, &job.Row4Section, &job.RowTotal1Section, &job.RowTotal2Section,
                  &job.RowTotal3Section, &job.RowTotal4Section})
                other->SetText(QString());
            job.Row1Section.SetText(Section(rows[0], false, 0));
            job.Row2Section.SetText(Section(rows[1], false, 1));
            job.MallSection.SetText(
                "SELECT 'sida', count(*) FROM generate_series(1, 4)\nTEXT,20,20,10,,0\n"
                "TEXT,60,20,10,,1");
        });
        EXPECT_EQ(run.Job().LevelQueries[2]->ReadsAhead(), access == TConnectionAccess::ReadOnly);
        for (int page = 0; page < run.PageCount(); ++page)
            pages[access == TConnectionAccess::ReadWrite].push_back(run.Texts(page));
    }
    ASSERT_GT(pages[0].size(), 2);
    EXPECT_TRUE(pages[0][1].contains(u"sida"));
    EXPECT_EQ(pages[0], pages[1]);
}

// A page section's runs sent ahead for the coming pages each give one page its result: the
// time each run took its value differs from page to page.
TEST_P(ChildStatementsReadAhead, EachPageReadsItsOwnRunOfAPageSection) {
    RecordedRun run(connect_, TConnectionAccess::ReadOnly);
    run.Run(QStringLiteral("grouped.ini"), [&](TZRPrinterData& job) {
        for (TStringList* other :
             {&job.Row3Section, &job.Row4Section, &job.RowTotal1Section, &job.RowTotal2Section,
              &job.RowTotal3Section, &job.RowTotal4Section})
            other->SetText(QString());
        job.Row1Section.SetText(
            Section("SELECT n, n FROM generate_series(1, 40) n ORDER BY 1", false, 0));
        job.Row2Section.SetText(
            Section("SELECT :DATA0 * 10 + m, m FROM generate_series(1, 3) m ORDER BY 2", false, 1));
        job.MallSection.SetText("SELECT 'run ' || clock_timestamp()::text\nTEXT,20,20,10,,0");
    });
    ASSERT_GT(run.PageCount(), 3);
    QSet<QString> runs;
    for (int page = 0; page < run.PageCount(); ++page) {
        const QStringList texts =
            run.Texts(page).filter(QRegularExpression(QStringLiteral("^run ")));
        ASSERT_EQ(texts.size(), 1) << "page " << page;
        runs.insert(texts.front());
    }
    EXPECT_EQ(runs.size(), run.PageCount());
}

INSTANTIATE_TEST_SUITE_P(Servers, ChildStatementsReadAhead,
                         ::testing::Values("ZR_PG_CONNECT", "ZR_ODBC_CONNECT"),
                         [](const auto& info) {
                             return std::string(info.param) == "ZR_PG_CONNECT" ? "PostgreSQL"
                                                                               : "ODBC";
                         });

} // namespace
} // namespace zr::test
