/*
 * Exercises connections from opening to closing: what a failed open reports, how a query opens its
 * connection, and what remains once the connection is closed or destroyed. The tests that need a
 * working database use SQLite in memory, so they leave no files behind. One test needs real
 * servers, named by environment variables, and is skipped when none is set. The tests of failed
 * opens share a helper that returns the error's message and checks that the connection stayed
 * closed.
 */
#include "Backends.h"

#include "platform/Exception.h"
#include "platform/db/ConnectionString.h"

#include <QSqlDatabase>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// The message of the EDatabaseError that opening the connection string raises.
QString OpenError(const QString& connectionString) {
    TADOConnection connection;
    connection.SetConnectionString(connectionString);
    try {
        connection.Open();
    } catch (const EDatabaseError& e) {
        EXPECT_FALSE(connection.Connected());
        return e.Message();
    }
    // FAIL cannot be used here, since it returns without a value and this function returns a
    // string. ADD_FAILURE records the failure, and the empty message then goes to the caller's
    // checks.
    ADD_FAILURE() << "opened " << connectionString.toStdString();
    return {};
}

TEST(Connection, FailedOpensGiveAClearMessageWithoutThePassword) {
    const QString secret = QStringLiteral("Zr-s3cret-pw");
    // Message is the start of what is expected. For the unreachable servers only our own prefix is
    // fixed, because the text after it comes from the driver.
    const struct {
        const char* Name;
        QString Text;
        QString Message;
    } cases[] = {
        {"empty", QString(), QStringLiteral("No connection string")},
        {"unknown provider", QStringLiteral("Provider=Oracle;Password=") + secret,
         QStringLiteral("Unknown provider 'Oracle'")},
        {"missing SQLite file", QStringLiteral("Provider=SQLite;Data Source=/no/such/dir/x.db"),
         QStringLiteral("Cannot connect to the database: SQLite file '/no/such/dir/x.db' does "
                        "not exist")},
        // A closed loopback port: refused at once, not waited for.
        {"PostgreSQL server unreachable",
         QStringLiteral("Provider=PostgreSQL;Host=127.0.0.1;Port=1;Database=zr;User ID=zr;"
                        "Password=") +
             secret,
         QStringLiteral("Cannot connect to the database: ")},
        {"SQL Server unreachable",
         QStringLiteral("Provider=SQLOLEDB.1;Data Source=127.0.0.1,1;Initial Catalog=zr;"
                        "User ID=sa;Password=") +
             secret,
         QStringLiteral("Cannot connect to the database: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString message = OpenError(c.Text);
        EXPECT_TRUE(message.startsWith(c.Message)) << message.toStdString();
        EXPECT_GT(message.size(), c.Message.size() - 1);
        EXPECT_FALSE(message.contains(secret)) << message.toStdString();
    }
}

// The servers echo the database name back: a password used as one must not come through.
TEST(Connection, DriverMessagesLoseThePassword) {
    // Counts the servers that were configured. One is enough for the test to count as run; it is
    // skipped only when neither variable is set.
    int tried = 0;
    for (const char* variable : {"ZR_PG_CONNECT", "ZR_ODBC_CONNECT"}) {
        const QString connect = qEnvironmentVariable(variable);
        if (connect.isEmpty())
            continue;
        SCOPED_TRACE(variable);
        ++tried;
        const QString password = ConnectionString::Parse(connect).Value(u"Password");
        // Every string contains the empty one, so without a password the last check below could
        // not hold.
        ASSERT_FALSE(password.isEmpty());
        // Makes the password the name of the database to open, so that the server's refusal
        // repeats it.
        const QString message = OpenError(connect + QStringLiteral(";Initial Catalog=") + password);
        EXPECT_TRUE(message.startsWith(u"Cannot connect to the database: ")) << qPrintable(message);
        // The mask shows that the password was in the message and was replaced. Without this
        // check, a server that never repeated the name would pass as well.
        EXPECT_TRUE(message.contains(u"***")) << qPrintable(message);
        EXPECT_FALSE(message.contains(password)) << qPrintable(message);
    }
    if (tried == 0)
        GTEST_SKIP() << "ZR_PG_CONNECT is not set: run under tools/services/run-with-services";
}

TEST(Connection, QueryOpensItsConnectionAndReportsItsErrors) {
    TADOConnection connection;
    // One query goes through three stages: no connection, a connection without a string, and a
    // usable one. The failed opens must leave it able to open later.
    TADOQuery query;
    query.SQL().Add(QStringLiteral("SELECT 1"));
    EXPECT_THROW(query.Open(), EDatabaseError); // no connection
    query.SetConnection(&connection);
    try {
        query.Open();
        FAIL() << "opened without a connection string";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), u"No connection string");
    }
    connection.SetConnectionString(QStringLiteral("Data Source=:memory:"));
    // The connection has not been opened by hand; opening the query does it.
    query.Open();
    EXPECT_TRUE(connection.Connected());
    EXPECT_EQ(query.Fields(0).AsString(), u"1");
}

TEST(Connection, EachConnectionIsItsOwnDatabase) {
    // Declared outside the block so that the name can still be looked up after both connections
    // are destroyed.
    QString name;
    {
        TADOConnection first;
        TADOConnection second;
        first.SetConnectionString(QStringLiteral("Provider=SQLite;Data Source=:memory:"));
        // Connections are read-only by default, and creating the table needs write access. The
        // second connection only reads, so it keeps the default.
        first.SetDefaultAccess(TConnectionAccess::ReadWrite);
        second.SetConnectionString(QStringLiteral("Provider=SQLite;Data Source=:memory:"));
        first.Open();
        second.Open();
        EXPECT_NE(first.DatabaseName(), second.DatabaseName());
        Execute(first, QStringLiteral("CREATE TABLE only_here (x INTEGER)"));
        EXPECT_EQ(OpenQuery(first, QStringLiteral("SELECT * FROM only_here"))->FieldCount(), 1);
        // Both use the same string, yet each :memory: open gives a database of its own, so the
        // table is unknown here.
        EXPECT_THROW(OpenQuery(second, QStringLiteral("SELECT * FROM only_here")), EDatabaseError);
        name = first.DatabaseName();
        EXPECT_TRUE(QSqlDatabase::contains(name));
    }
    // Destroying the connection must also remove its entry from Qt's list of connections, which
    // would otherwise keep it.
    EXPECT_FALSE(QSqlDatabase::contains(name));
}

TEST(Connection, ConnectionStringIsFixedWhileOpen) {
    TADOConnection connection;
    const QString memory = QStringLiteral("Data Source=:memory:");
    connection.SetConnectionString(memory);
    connection.Open();
    connection.SetConnectionString(memory); // the same string again is no change
    EXPECT_THROW(connection.SetConnectionString(QStringLiteral("Data Source=other.db")),
                 EDatabaseError);
    // The refused change must leave the old string in place.
    EXPECT_EQ(connection.ConnectionString(), memory);
    connection.Close();
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(QSqlDatabase::contains(connection.DatabaseName()));
    // Once closed, the string may change again. The new one is only stored, so other.db need not
    // exist.
    connection.SetConnectionString(QStringLiteral("Data Source=other.db"));
    EXPECT_EQ(connection.ConnectionString(), u"Data Source=other.db");
}

// A query keeps its result when its connection closes; it reads on.
TEST(Connection, KeptResultOutlivesTheConnection) {
    // Held by pointer so that it can be destroyed while the query is still alive.
    auto connection = std::make_unique<TADOConnection>();
    connection->SetConnectionString(QStringLiteral("Data Source=:memory:"));
    const auto query = OpenQuery(*connection, QStringLiteral("SELECT 'kept', 2.5"));
    // Destroys the connection before any field has been read, so both values must come from what
    // the query itself kept.
    connection.reset();
    EXPECT_EQ(query->Fields(0).AsString(), u"kept");
    EXPECT_EQ(query->Fields(1).AsFloat(), 2.5);
}

} // namespace
} // namespace zr::test
