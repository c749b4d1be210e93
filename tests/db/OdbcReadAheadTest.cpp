#include "Backends.h"

#include "platform/Exception.h"
#include "platform/db/OdbcResult.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// "SELECT statement_timestamp() ..., n * <value> FROM generate_series(1, 3) n": a statement
// of a text of several carries the time the text came, the same for all of them.
TBoundStatement Times(const QString& value) {
    return {{QStringLiteral("SELECT n * "),
             QStringLiteral(", statement_timestamp()::text FROM generate_series(1, 3) n "
                            "ORDER BY n -- per record")},
            {value}};
}

// Bound reads on a PostgreSQL server through ODBC that are expected, and so run together at
// the first one's read on a connection that only reads.
class OdbcReadAhead : public ::testing::Test {
protected:
    void SetUp() override {
        const QString connect = qEnvironmentVariable("ZR_ODBC_CONNECT");
        if (connect.isEmpty())
            GTEST_SKIP()
                << "ZR_ODBC_CONNECT is not set: run under tools/services/run-with-services";
        connection_.SetConnectionString(connect);
        query_.SetConnection(&connection_);
    }

    // The first column's texts of a bound statement, opened as a report's level opens it, and
    // the time its statement came to the server.
    std::pair<QStringList, QString> Open(const TBoundStatement& bound) {
        OpenBound(query_, bound);
        return {ColumnTexts(query_), query_.Fields(1).AsString()};
    }

    TADOConnection connection_;
    TADOQuery query_;
};

// Each expected read takes its own result, all of them from one text, one without values (a
// page section's) among them; a statement not expected runs on its own, and those ahead keep
// their results.
TEST_F(OdbcReadAhead, ExpectedReadsComeFromOneText) {
    ASSERT_TRUE(query_.ReadsAhead());
    const TBoundStatement page{{QStringLiteral("SELECT 9, statement_timestamp()::text")}, {}};
    query_.Expect({}, 0, {Times("1"), page, Times("2.5"), Times("-4"), Times("5")});
    const auto [one, sent] = Open(Times("1"));
    EXPECT_EQ(one, QStringList({"1", "2", "3"}));
    EXPECT_EQ(Open(page), std::pair(QStringList({"9"}), sent));
    EXPECT_EQ(Open(Times("2.5")), std::pair(QStringList({"2.5", "5", "7.5"}), sent));
    EXPECT_EQ(Open(Times("-4")), std::pair(QStringList({"-4", "-8", "-12"}), sent));
    const auto [seven, alone] = Open(Times("7"));
    EXPECT_EQ(seven, QStringList({"7", "14", "21"}));
    EXPECT_NE(alone, sent);
    EXPECT_EQ(Open(Times("5")).second, sent);
}

// A read's text takes the statements expected at places before its own too: a page
// section's, expected at a place before the records', joins the records' statements.
TEST_F(OdbcReadAhead, AReadsTextTakesThoseExpectedBeforeIt) {
    const TBoundStatement page{{QStringLiteral("SELECT 8, statement_timestamp()::text")}, {}};
    query_.Expect({1}, 0, {Times("1"), Times("2")});
    query_.Expect({0}, 0, {page});
    const auto [two, sent] = Open(Times("2"));
    EXPECT_EQ(two, QStringList({"2", "4", "6"}));
    EXPECT_EQ(Open(page), std::pair(QStringList({"8"}), sent));
    EXPECT_EQ(Open(Times("1")), std::pair(QStringList({"1", "2", "3"}), sent));
}

// A failure among the statements run together comes at its own read, with the server's
// message; the reads before and after it take their own results.
TEST_F(OdbcReadAhead, AFailureComesAtItsOwnRead) {
    const auto divide = [](const char* value) {
        return TBoundStatement{{QStringLiteral("SELECT 6 / (n - n + "),
                                QStringLiteral("), '' FROM generate_series(1, 3) n")},
                               {QString::fromUtf8(value)}};
    };
    query_.Expect({}, 0, {divide("3"), divide("0"), divide("2")});
    EXPECT_EQ(Open(divide("3")).first, QStringList({"2", "2", "2"}));
    try {
        Open(divide("0"));
        ADD_FAILURE() << "no division by zero";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.Message().contains(u"division by zero")) << error.what();
    }
    EXPECT_EQ(Open(divide("2")).first, QStringList({"3", "3", "3"}));
}

// A connection that may write runs no statement before its read.
TEST_F(OdbcReadAhead, OnlyAConnectionThatOnlyReadsReadsAhead) {
    TADOConnection writable;
    writable.SetConnectionString(qEnvironmentVariable("ZR_ODBC_CONNECT") + ";ReadOnly=False");
    query_.SetConnection(&writable);
    EXPECT_FALSE(query_.ReadsAhead());
}

// Texts of several queries read on the open connection.
class OdbcResults : public OdbcReadAhead {
protected:
    void SetUp() override {
        OdbcReadAhead::SetUp();
        if (IsSkipped())
            return;
        connection_.Open();
        texts_ = NewOdbcTexts(OdbcHandleOf(connection_));
    }

    OdbcTexts texts_;
};

// Several queries in one text give a result each, in their order, also an empty one.
TEST_F(OdbcResults, EachQueryOfATextGivesItsResult) {
    const std::vector<OdbcKeptResult> results =
        ReadOdbcResults(*texts_, QStringLiteral("SELECT 1, 'a' UNION SELECT 2, 'b'\n;\n"
                                                "SELECT 3 WHERE false\n;\nSELECT 'c'"));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].Records, 2);
    EXPECT_EQ(results[0].Columns.size(), 2u);
    EXPECT_EQ(results[1].Records, 0);
    EXPECT_EQ(results[2].Records, 1);
    EXPECT_EQ(results[2].Columns.at(0).Text(0), u"c");
}

// Results given one shape are read with the blocks of the first, also in a later text and
// where they hold more rows than a block, none, or longer texts; another shape between them
// has its own columns.
TEST_F(OdbcResults, ResultsOfOneShapeReadTheirOwnRows) {
    const auto read = [&](QString text, const std::vector<int>& counts) {
        std::vector<QByteArray> shapes(text.isEmpty() ? 0 : 2);
        for (const int count : counts) {
            text += QStringLiteral("%1EXECUTE zr_test_rows (%2)\n;\nEXECUTE zr_test_other (%2)")
                        .arg(text.isEmpty() ? "" : "\n;\n")
                        .arg(count);
            shapes.insert(shapes.end(), {"rows", "other"});
        }
        const std::vector<OdbcKeptResult> results = ReadOdbcResults(*texts_, text, shapes);
        const std::size_t first = shapes.size() - 2 * counts.size();
        ASSERT_EQ(results.size(), shapes.size());
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const OdbcKeptResult& rows = results[first + 2 * i];
            ASSERT_EQ(rows.Records, counts[i]);
            ASSERT_EQ(rows.Columns.size(), 2u);
            for (int n = 1; n <= counts[i]; ++n) {
                ASSERT_EQ(rows.Columns[0].Integer(n - 1), n);
                ASSERT_EQ(rows.Columns[1].Text(n - 1),
                          QString(QStringLiteral("ab").repeated(n % 700)));
            }
            const OdbcKeptResult& other = results[first + 2 * i + 1];
            ASSERT_EQ(other.Records, 1);
            ASSERT_EQ(other.Columns.size(), 1u);
            EXPECT_EQ(other.Columns[0].Text(0), QStringLiteral("x%1").arg(counts[i]));
        }
    };
    read(QStringLiteral("PREPARE zr_test_rows (int4) AS SELECT n, repeat('ab', n % 700) FROM "
                        "generate_series(1, $1) n ORDER BY n\n;\n"
                        "PREPARE zr_test_other (int4) AS SELECT 'x' || $1"),
         {3, 40, 0, 2500, 1, 17});
    read(QString(), {2, 1030, 5});
}

} // namespace
} // namespace zr::test
