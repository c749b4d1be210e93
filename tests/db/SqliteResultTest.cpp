#include "Backends.h"
#include "SqliteMemoryFixture.h"

#include "platform/Exception.h"

namespace zr::test {
namespace {

// What the SQLite reader makes of declarations, expressions and statements that the table of
// query cases does not reach.
class SqliteResult : public SqliteMemoryFixture {
protected:
    void SetUp() override {
        SqliteMemoryFixture::SetUp();
        Execute(connection_, QStringLiteral("CREATE TABLE t (k INTEGER, money MONEY, at DATE)"));
        Execute(connection_, QStringLiteral("INSERT INTO t VALUES (1, 5, '2024-03-05'), "
                                            "(2, 'five', ' 2024-03-05')"));
    }

    QStringList Texts(TADOQuery& query, int field) {
        QStringList texts;
        for (query.First(); !query.Eof(); query.Next())
            texts << query.Fields(field).AsString();
        return texts;
    }
};

TEST_F(SqliteResult, TypesFromDeclarationOrFirstValue) {
    const auto query = OpenQuery(
        connection_, QStringLiteral("SELECT money, at, CASE k WHEN 1 THEN 1.5 ELSE '2.5' END, "
                                    "CASE k WHEN 1 THEN 1 ELSE '2.5' END, X'', '' "
                                    "FROM t ORDER BY k"));
    // Another declared name reads as text; its values keep their own kinds.
    EXPECT_EQ(query->Fields(0).DataType(), TFieldType::ftString);
    EXPECT_EQ(Texts(*query, 0), QStringList({"5", "five"}));
    EXPECT_EQ(query->Fields(1).DataType(), TFieldType::ftDate);
    EXPECT_EQ(Texts(*query, 1), QStringList({"05.03.2024", " 2024-03-05"}));
    // An expression takes its first value's type, and later texts are read by it.
    EXPECT_EQ(query->Fields(2).DataType(), TFieldType::ftFloat);
    EXPECT_EQ(Texts(*query, 2), QStringList({"1,5", "2,5"}));
    EXPECT_EQ(query->Fields(3).DataType(), TFieldType::ftInteger);
    EXPECT_EQ(Texts(*query, 3), QStringList({"1", "2.5"}));
    // An empty blob and an empty text are values, not NULL.
    EXPECT_EQ(query->Fields(4).DataType(), TFieldType::ftBlob);
    EXPECT_FALSE(query->Fields(4).IsNull());
    EXPECT_FALSE(query->Fields(5).IsNull());
}

// Texts beyond ASCII, malformed ones too, read as SQLite's own conversion makes them.
TEST_F(SqliteResult, TextsBeyondAscii) {
    const auto query = OpenQuery(
        connection_, QStringLiteral("SELECT 'plain', '\u00c5sa', CAST(X'C3A9FF41' AS TEXT), "
                                    "CAST(X'41C08042' AS TEXT), CAST(X'E282' AS TEXT)"));
    const QString expected[] = {QStringLiteral("plain"), QStringLiteral("\u00c5sa"),
                                QStringLiteral("\u00e9\ufffdA"), QStringLiteral("A\ufffdB"),
                                QStringLiteral("\u0082")};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(query->Fields(i).AsString(), expected[i]) << "field " << i;
}

TEST_F(SqliteResult, ColumnNamesLoseTheirQuotes) {
    const auto query =
        OpenQuery(connection_, QStringLiteral("SELECT 1 AS \"a\"\"b\", 2 AS [c d], k + 1 FROM t"));
    EXPECT_EQ(query->Fields(0).FieldName(), u"ab");
    EXPECT_EQ(query->Fields(1).FieldName(), u"c d");
    EXPECT_EQ(query->Fields(2).FieldName(), u"k + 1");
}

TEST_F(SqliteResult, StatementsThatCannotRun) {
    const struct {
        const char* Statement;
        const char* Message;
    } cases[] = {
        {"SELECT 1; SELECT 2", "Query failed: Unable to execute multiple statements at a time"},
        {"SELECT 1; -- more", "Query failed: Unable to execute multiple statements at a time"},
        {"  -- nothing", "Query failed: No query"},
        {"SELECT k FROM t WHERE k = :DATA9", "Query failed: Parameter count mismatch"},
        {"SELECT missing FROM t", "Query failed: no such column: missing"},
        {"SELECT abs(-9223372036854775807 - 1)", "Query failed: integer overflow"},
    };
    for (const auto& c : cases) {
        TADOQuery query;
        query.SetConnection(&connection_);
        query.SQL().Add(QString::fromUtf8(c.Statement));
        try {
            query.Open();
            ADD_FAILURE() << "no error for " << c.Statement;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message().toStdString(), c.Message);
        }
        EXPECT_FALSE(query.Active());
        EXPECT_EQ(query.FieldCount(), 0);
    }
    // A statement ended by its semicolon and spaces is one statement.
    EXPECT_EQ(OpenQuery(connection_, QStringLiteral("SELECT k FROM t;  "))->RecordCount(), 2);
}

// A text run again runs on the statement kept from before: it still sees the tables as they
// are now, and a write writes again.
TEST_F(SqliteResult, StatementsRunAgain) {
    const QString select = QStringLiteral("SELECT * FROM t ORDER BY k");
    EXPECT_EQ(OpenQuery(connection_, select)->FieldCount(), 3);
    Execute(connection_, QStringLiteral("DROP TABLE t"));
    EXPECT_THROW(OpenQuery(connection_, select), EDatabaseError);
    Execute(connection_, QStringLiteral("CREATE TABLE t (k INTEGER, day DATE)"));
    const QString insert = QStringLiteral("INSERT INTO t VALUES (1, '2024-03-05')");
    Execute(connection_, insert);
    Execute(connection_, insert);
    const auto query = OpenQuery(connection_, select);
    EXPECT_EQ(query->RecordCount(), 2);
    ASSERT_EQ(query->FieldCount(), 2);
    EXPECT_EQ(query->Fields(1).DataType(), TFieldType::ftDate);
    EXPECT_EQ(query->Fields(1).AsString(), u"05.03.2024");
}

} // namespace
} // namespace zr::test
