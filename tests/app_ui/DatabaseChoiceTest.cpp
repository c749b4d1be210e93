/*
 * Checks the connection strings that DatabaseChoice builds from a provider, server, database, user
 * and password. The first test compares whole strings, so the order of the items counts too. The
 * second parses the built string again with ConnectionString and expects the values it started
 * from.
 */
#include "app/DatabaseChoice.h"
#include "platform/db/ConnectionString.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

using P = TDatabaseProvider;

TEST(DatabaseChoice, ConnectionStringOfEachProvider) {
    // An empty user selects integrated security for SQL Server and leaves out the login items for
    // PostgreSQL and ODBC. SQL Server keeps "db,1433" whole, while PostgreSQL splits host from
    // port at a comma or a single colon; "::1" has several colons and stays a host without a port.
    // SQLite ignores the database name.
    const struct {
        DatabaseChoice choice;
        const char* expected;
    } cases[] = {
        {{P::dpSqlServer, "KONTOR", "Vek_00", "", ""},
         "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
         "Initial Catalog=Vek_00;Data Source=KONTOR"},
        {{P::dpSqlServer, "", "", "", ""},
         "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
         "Initial Catalog=;Data Source="},
        {{P::dpSqlServer, "db,1433", "Vek_00", "sa", "x"},
         "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;Password=x;"
         "Initial Catalog=Vek_00;Data Source=db,1433"},
        {{P::dpSQLite, "/data/demo.sqlite", "ignored", "", ""},
         "Provider=SQLite;Data Source=/data/demo.sqlite"},
        {{P::dpPostgreSQL, "127.0.0.1,5433", "zrtest", "zr", "pw"},
         "Provider=PostgreSQL;Host=127.0.0.1;Port=5433;Database=zrtest;User ID=zr;Password=pw"},
        {{P::dpPostgreSQL, "pg.local:5432", "db", "", ""},
         "Provider=PostgreSQL;Host=pg.local;Port=5432;Database=db"},
        {{P::dpPostgreSQL, "::1", "db", "", ""}, "Provider=PostgreSQL;Host=::1;Database=db"},
        {{P::dpOdbc, "Lager", "", "", ""}, "Provider=MSDASQL;DSN=Lager"},
        {{P::dpOdbc, "Lager", "Vek_00", "u", "p"},
         "Provider=MSDASQL;DSN=Lager;Initial Catalog=Vek_00;User ID=u;Password=p"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.choice.ConnectionString(), QString::fromUtf8(c.expected));
    }
}

// A value with the string's own characters stays one value and cannot add an item.
TEST(DatabaseChoice, AValueCannotAddItems) {
    // An item separator, a double quote beside a separator, an apostrophe, and outer blanks that a
    // parser could trim.
    const QString values[] = {"a;Provider=SQLite", "pa\"ss;word=1", "it's", " blank "};
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        const DatabaseChoice choice{P::dpSqlServer, value, value, "user", value};
        const ConnectionString items = ConnectionString::Parse(choice.ConnectionString());
        // With a user given these are Provider, Persist Security Info, User ID, Password, Initial
        // Catalog and Data Source. A seventh item would mean that a value had broken out of its
        // place.
        EXPECT_EQ(items.Items().size(), 6);
        EXPECT_EQ(items.Value(u"Provider"), "SQLOLEDB.1");
        EXPECT_EQ(items.Value(u"Password"), value);
        EXPECT_EQ(items.Value(u"Data Source"), value);
    }
}

} // namespace
} // namespace zr::test
