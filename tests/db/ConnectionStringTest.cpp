/*
 * Checks how a connection string becomes what a database driver is given. The tests follow that
 * path: text is parsed into items, the items choose a Qt driver and fill its setup, and for SQL
 * Server they are rewritten as an ODBC string. Each table is walked in a loop that traces the
 * input text, so a failure shows which string caused it. The SQL Server driver name comes from an
 * environment variable, which is shared by the whole process, so the tests that set it also unset
 * it at their end.
 */
#include "platform/db/ConnectionString.h"
#include "platform/Exception.h"
#include "platform/db/DriverSetup.h"
#include "platform/db/OdbcConnectString.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Key is often spelled in another case than in Text, so a row also checks that lookup ignores
// case.
struct ParseCase {
    const char* Text;
    const char* Key;
    const char* Value;
};

TEST(ConnectionString, ReadsKeysAndValues) {
    // Quotes of either kind protect a semicolon, and a quote doubled inside them stands for one:
    // 'it''s;secret' reads as it's;secret. Only the first '=' splits an item, so X=a=b gives x the
    // value a=b. Spaces around a key or value are dropped, while those inside, as in "a b.db",
    // stay.
    const ParseCase cases[] = {
        {"Provider=SQLite;Data Source=a.db", "data source", "a.db"},
        {"  Data Source = a b.db ; ", "DATA SOURCE", "a b.db"},
        {"Data Source=\"C:\\x;y.db\";Provider=SQLite", "Data Source", "C:\\x;y.db"},
        {"Password='it''s;secret'", "password", "it's;secret"},
        {"Password=\"say \"\"hi\"\"\" ;", "Password", "say \"hi\""},
        {"A=1;a=2", "A", "2"},
        {"X=a=b", "x", "a=b"},
        {";;Password=;", "Password", ""},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const ConnectionString items = ConnectionString::Parse(QString::fromUtf8(c.Text));
        EXPECT_TRUE(items.Contains(QString::fromUtf8(c.Key)));
        EXPECT_EQ(items.Value(QString::fromUtf8(c.Key)), QString::fromUtf8(c.Value));
    }
    // A repeated key replaces the earlier item instead of adding one: A=1;a=2 leaves a single
    // item, with the value 2.
    EXPECT_EQ(ConnectionString::Parse(QStringLiteral("A=1;a=2")).Items().size(), 1);
    EXPECT_FALSE(ConnectionString::Parse(QStringLiteral("A=1")).Contains(u"B"));
}

TEST(ConnectionString, ErrorsNameTheItemButNeverTheValue) {
    // An unquoted semicolon in a password cuts it in two: in Password=s3cr;3t the second item is
    // the text 3t, a piece of the password. That error can therefore give only the item's number,
    // while the others name the key where one was read.
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"Data Source=x;Password=\"s3cr3t;Provider=SQLite", "item 2 ('Password'): the value has "
                                                            "no closing quote"},
        {"Password=s3cr;3t;Data Source=x", "item 2 has no '='"},
        {"Password=\"s3cr\"3t", "item 1 ('Password'): text after the closing quote"},
        {"=s3cr3t", "item 1 has no key before '='"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            ConnectionString::Parse(QString::fromUtf8(c.Text));
            FAIL() << "no error";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Invalid connection string: ") + QString::fromUtf8(c.Message));
            // Every text in the table has 3t in its password part, so this one search catches a
            // leak in each case.
            EXPECT_FALSE(e.Message().contains(u"3t"));
        }
    }
}

// What the driver should be given for Text. A Port of -1 means that no port was set, which is also
// Qt's own default.
struct SetupCase {
    const char* Text;
    const char* Driver;
    const char* DatabaseName;
    const char* HostName;
    int Port;
    const char* UserName;
    const char* ConnectOptions;
};

TEST(DriverSetup, ChoosesTheDriverByProvider) {
    // Pins the name that the SQLOLEDB row expects in DRIVER={...}, whatever the environment of the
    // run holds.
    qputenv("ZR_SQLSERVER_ODBC_DRIVER", "FreeTDS");
    // The ODBC options when the string sets neither a timeout nor ReadOnly: 15 seconds for both
    // timeouts, and read-only access.
    const char* odbcTimeouts = "SQL_ATTR_LOGIN_TIMEOUT=15;SQL_ATTR_CONNECTION_TIMEOUT=15;"
                               "SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY";
    const char* readOnly = "QSQLITE_OPEN_READONLY";
    // For ODBC the whole target travels in DatabaseName, so user and password are appended there
    // and HostName and UserName stay empty: DSN=zrtest with user u and password p gives
    // zrtest;UID=u;PWD=p. PostgreSQL fills the separate fields instead. A string with a Data
    // Source but no Provider is taken as SQLite, and one with a Driver item goes to ODBC.
    const SetupCase cases[] = {
        {"Provider=SQLite;Data Source=:memory:", "QSQLITE", ":memory:", "", -1, "", readOnly},
        {"provider=sqlite;data source=x.db", "QSQLITE", "x.db", "", -1, "", readOnly},
        {"Data Source=reports.sqlite", "QSQLITE", "reports.sqlite", "", -1, "", readOnly},
        {"Data Source=reports.sqlite;ReadOnly=False", "QSQLITE", "reports.sqlite", "", -1, "", ""},
        {"Provider=MSDASQL;DSN=zrtest;ReadOnly=no", "QODBC", "zrtest", "", -1, "",
         "SQL_ATTR_LOGIN_TIMEOUT=15;SQL_ATTR_CONNECTION_TIMEOUT=15"},
        {"Provider=PostgreSQL;Server=db.example;Port=5433;Initial Catalog=sales;User ID=kel;"
         "Password=pw",
         "QPSQL", "sales", "db.example", 5433, "kel", "connect_timeout=15"},
        {"Provider=PostgreSQL;Host=h;Database=d;Connect Timeout=3", "QPSQL", "d", "h", -1, "",
         "connect_timeout=3"},
        {"Provider=MSDASQL;DSN=zrtest;User ID=u;Password=p", "QODBC", "zrtest;UID=u;PWD=p", "", -1,
         "", odbcTimeouts},
        {"Provider=MSDASQL.1;Data Source=zrtest;Password=\"a;b\"", "QODBC", "zrtest;PWD={a;b}", "",
         -1, "", odbcTimeouts},
        {"Driver={PostgreSQL Unicode};Server=h;Port=5432", "QODBC",
         "Driver={PostgreSQL Unicode};Server=h;Port=5432", "", -1, "", odbcTimeouts},
        {"Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
         "Initial Catalog=Kassa;Data Source=SRV01;Connect Timeout=5",
         "QODBC", "DRIVER={FreeTDS};SERVER=SRV01;DATABASE=Kassa;Trusted_Connection=Yes", "", -1, "",
         "SQL_ATTR_LOGIN_TIMEOUT=5;SQL_ATTR_CONNECTION_TIMEOUT=5;"
         "SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const DriverSetup setup = DriverSetupFor(QString::fromUtf8(c.Text));
        EXPECT_EQ(setup.Driver, QString::fromUtf8(c.Driver));
        EXPECT_EQ(setup.DatabaseName, QString::fromUtf8(c.DatabaseName));
        EXPECT_EQ(setup.HostName, QString::fromUtf8(c.HostName));
        EXPECT_EQ(setup.Port, c.Port);
        EXPECT_EQ(setup.UserName, QString::fromUtf8(c.UserName));
        EXPECT_EQ(setup.ConnectOptions, QString::fromUtf8(c.ConnectOptions));
    }
    // The password has no column in the table, so it is checked here. Secrets must list it under
    // either spelling, Password or PWD, also for ODBC, where it is part of DatabaseName.
    EXPECT_EQ(DriverSetupFor(QStringLiteral("Provider=PostgreSQL;Password=pw")).Password, u"pw");
    EXPECT_EQ(DriverSetupFor(QStringLiteral("Provider=PostgreSQL;Password=pw")).Secrets,
              QStringList{u"pw"_qs});
    EXPECT_EQ(DriverSetupFor(QStringLiteral("Provider=MSDASQL;DSN=x;PWD=pw")).Secrets,
              QStringList{u"pw"_qs});
    qunsetenv("ZR_SQLSERVER_ODBC_DRIVER");
}

// A connection reads only unless its string or its opener says otherwise; the string decides.
TEST(DriverSetup, ReadOnlyUnlessLifted) {
    // Default is the access the opener asks for. It counts only when the string has no ReadOnly
    // item: ReadOnly=True stays read-only under a ReadWrite default, and ReadOnly=False lifts a
    // ReadOnly one.
    const struct {
        const char* Text;
        TConnectionAccess Default;
        bool ReadOnly;
    } cases[] = {
        {"Data Source=x.db", TConnectionAccess::ReadOnly, true},
        {"Data Source=x.db", TConnectionAccess::ReadWrite, false},
        {"Data Source=x.db;ReadOnly=False", TConnectionAccess::ReadOnly, false},
        {"Data Source=x.db;readonly=0", TConnectionAccess::ReadOnly, false},
        {"Data Source=x.db;ReadOnly=True", TConnectionAccess::ReadWrite, true},
        {"Provider=PostgreSQL;Host=h;ReadOnly=yes", TConnectionAccess::ReadWrite, true},
        {"Provider=PostgreSQL;Host=h", TConnectionAccess::ReadOnly, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(DriverSetupFor(QString::fromUtf8(c.Text), c.Default).ReadOnly, c.ReadOnly);
    }
    // PostgreSQL sessions are made read-only once open, not by an option.
    EXPECT_EQ(DriverSetupFor(QStringLiteral("Provider=PostgreSQL;Host=h")).ConnectOptions,
              u"connect_timeout=15");
    // ReadOnly is an item of our own, so it is taken out before the rest is passed on to the ODBC
    // data source.
    EXPECT_EQ(
        DriverSetupFor(QStringLiteral("Provider=MSDASQL;DSN=d;ReadOnly=True;UID=u")).DatabaseName,
        u"d;UID=u");
}

TEST(DriverSetup, RefusesWhatItCannotOpen) {
    // A blank string is refused like an empty one. Without a Provider, a string needs something
    // else to tell the driver by; a User ID alone does not. Bad numbers and flags raise an error
    // that quotes the text instead of falling back to a default.
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"", "No connection string"},
        {"   ", "No connection string"},
        {"Provider=Oracle;Data Source=x", "Unknown provider 'Oracle'"},
        {"User ID=x", "The connection string names no Provider"},
        {"Provider=SQLite", "SQLite connection string has no Data Source"},
        {"Provider=PostgreSQL;Port=abc",
         "Invalid connection string: Port 'abc' is not a port number"},
        {"Data Source=x;Connect Timeout=soon",
         "Invalid connection string: Connect Timeout 'soon' is not a number of seconds"},
        {"Data Source=x;ReadOnly=maybe",
         "Invalid connection string: ReadOnly 'maybe' is not True or False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            DriverSetupFor(QString::fromUtf8(c.Text));
            FAIL() << "no error";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
}

TEST(SqlServerOdbcString, MapsTheSqloledbItems) {
    // A server given as srv,1433 is split into SERVER and PORT. Values with special characters are
    // wrapped in braces, and a closing brace inside is doubled: a}b becomes {a}}b}. That keeps a
    // semicolon in a value from starting a new item. Items without an ODBC counterpart here, such
    // as Persist Security Info, are dropped.
    const struct {
        const char* Text;
        const char* Odbc;
    } cases[] = {
        // What the main window builds.
        {"Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
         "Initial Catalog=Kassa;Data Source=SRV01",
         "DRIVER={Drv};SERVER=SRV01;DATABASE=Kassa;Trusted_Connection=Yes"},
        {"Provider=SQLOLEDB;Data Source=srv,1433;Initial Catalog=db;User ID=sa;Password=\"p;w\"",
         "DRIVER={Drv};SERVER=srv;PORT=1433;DATABASE=db;UID=sa;PWD={p;w}"},
        {"Provider=SQLOLEDB;Data Source=srv\\SQLEXPRESS;Password='a}b'",
         "DRIVER={Drv};SERVER=srv\\SQLEXPRESS;PWD={a}}b}"},
        // A server or database name cannot add ODBC items of its own.
        {"Provider=SQLOLEDB;Data Source='x;DRIVER=other';Initial Catalog=\"d;UID=sa\"",
         "DRIVER={Drv};SERVER={x;DRIVER=other};DATABASE={d;UID=sa}"},
        {"Provider=SQLOLEDB;Data Source=\"{x};UID=sa}\"", "DRIVER={Drv};SERVER={{x}};UID=sa}}}"},
        {"Provider=SQLOLEDB;Data Source={SRV 1}", "DRIVER={Drv};SERVER={SRV 1}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // The driver name is passed in directly, so this table does not depend on the environment.
        EXPECT_EQ(SqlServerOdbcString(ConnectionString::Parse(QString::fromUtf8(c.Text)),
                                      QStringLiteral("Drv")),
                  QString::fromUtf8(c.Odbc));
    }
}

TEST(SqlServerOdbcString, DriverNameIsASetting) {
    // The variable is read at each call, not once: the new name shows at once, also in the setup
    // built from a string, and after the unset below the name falls back to FreeTDS.
    qputenv("ZR_SQLSERVER_ODBC_DRIVER", "ODBC Driver 18 for SQL Server");
    EXPECT_EQ(SqlServerOdbcDriver(), u"ODBC Driver 18 for SQL Server");
    EXPECT_TRUE(DriverSetupFor(QStringLiteral("Provider=SQLOLEDB;Data Source=s"))
                    .DatabaseName.startsWith(u"DRIVER={ODBC Driver 18 for SQL Server};"));
    qunsetenv("ZR_SQLSERVER_ODBC_DRIVER");
    EXPECT_EQ(SqlServerOdbcDriver(), u"FreeTDS");
}

} // namespace
} // namespace zr::test
