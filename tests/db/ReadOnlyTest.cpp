#include "Backends.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Connections of each access to a backend; a table to write to made on the test's writable
// connection.
class ReadOnly : public BackendTest {
protected:
    void MakeTable() {
        table_ = QStringLiteral("zr_read_only_%1").arg(QString::fromUtf8(GetParam().Name));
        Execute(connection_, QStringLiteral("CREATE TABLE %1 (k integer)").arg(table_));
    }
    void TearDown() override {
        if (!table_.isEmpty())
            Execute(connection_, QStringLiteral("DROP TABLE %1").arg(table_));
    }

    // The error of an insert on a connection of the string and default access; empty when it
    // writes.
    QString InsertError(const QString& connect, TConnectionAccess access) {
        TADOConnection connection;
        connection.SetConnectionString(connect);
        connection.SetDefaultAccess(access);
        EXPECT_EQ(OpenQuery(connection, QStringLiteral("SELECT count(*) FROM %1").arg(table_))
                      ->RecordCount(),
                  1); // reading works either way
        try {
            Execute(connection, QStringLiteral("INSERT INTO %1 VALUES (1)").arg(table_));
            return {};
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
    }

    QString table_;
};

TEST_P(ReadOnly, ReportConnectionsWriteNothingUnlessLifted) {
    MakeTable();
    const QString refused = InsertError(connect_, TConnectionAccess::ReadOnly);
    // The database's own message.
    EXPECT_TRUE(refused.contains(u"readonly database") ||
                refused.contains(u"read-only transaction"))
        << refused.toStdString();
    EXPECT_EQ(InsertError(connect_ + ";ReadOnly=True", TConnectionAccess::ReadWrite), refused);
    EXPECT_EQ(InsertError(connect_ + ";ReadOnly=False", TConnectionAccess::ReadOnly), u"");
    EXPECT_EQ(InsertError(connect_, TConnectionAccess::ReadWrite), u"");
}

// The placing of values relies on a backslash being an ordinary character in '...'.
TEST_P(ReadOnly, PostgreSqlSessionsReadBackslashesAsTheyAre) {
    for (const TConnectionAccess access :
         {TConnectionAccess::ReadOnly, TConnectionAccess::ReadWrite}) {
        TADOConnection connection;
        connection.SetConnectionString(connect_);
        connection.SetDefaultAccess(access);
        connection.Open();
        if (connection.Dialect() != SqlDialect::PostgreSQL)
            GTEST_SKIP() << "not PostgreSQL";
        EXPECT_EQ(OpenQuery(connection, QStringLiteral("SHOW standard_conforming_strings"))
                      ->Fields(0)
                      .AsString(),
                  u"on");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ReadOnly, ::testing::ValuesIn(Backends),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zr::test
