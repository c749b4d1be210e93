/*
 * Drives the main window as a user would, filling in fields and clicking buttons, and checks the
 * messages it shows and the connection string it keeps. That string and the open connection are
 * separate state: a failed connect replaces the string for the next print, while a connection
 * already open goes on serving the grid. TakeMessages hands over the messages gathered since it
 * was last called, so each check sees only the steps just before it.
 */
#include "MainWindowFixture.h"
#include "platform/db/ConnectionString.h"
#include "preview/PrevPrinter.h"
#include "tests/engine/TestPrinter600.h"
#include "tests/support/TestSupport.h"

namespace zr::test {
namespace {

TEST_F(MainWindow, ConnectsToAnSqliteFile) {
    ConnectSqlite(database_);
    EXPECT_EQ(TakeMessages(), QStringList{"Klart"});
    EXPECT_EQ(form_->ReportConnectionString(), "Provider=SQLite;Data Source=" + database_);
    // The form and the global function have to agree on the string.
    EXPECT_EQ(ReportConnectionString(), form_->ReportConnectionString());
}

// The string is kept also when connecting fails, so that the next print uses it.
TEST_F(MainWindow, AFailedConnectKeepsTheNewString) {
    // This file is never created, so connecting has to fail rather than make a new database.
    const QString missing = dir_.filePath("missing.sqlite");
    const struct {
        const char* provider;
        QString server;
        QString connectionString;
    } cases[] = {
        {"SQL Server", "127.0.0.1,1",
         "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
         "Initial Catalog=Vek_00;Data Source=127.0.0.1,1"},
        {"PostgreSQL", "127.0.0.1,1", "Provider=PostgreSQL;Host=127.0.0.1;Port=1;Database=Vek_00"},
        {"SQLite", missing, "Provider=SQLite;Data Source=" + missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.provider);
        ChooseProvider(QString::fromUtf8(c.provider));
        Type("Edit1", c.server);
        Click("Button1");
        EXPECT_EQ(TakeMessages(), QStringList{"Kunde inte ansluta"});
        EXPECT_EQ(form_->ReportConnectionString(), c.connectionString);
    }
}

// The open connection refuses a new string, while the next print takes it.
TEST_F(MainWindow, AnotherServerWhileConnectedIsRefused) {
    // Its Customer table has no rows, so the three rows found at the end can only come from the
    // first database.
    const QString other = Database("other.sqlite", {"CREATE TABLE Customer (Name TEXT)"});
    ConnectSqlite(database_);
    // Connecting again with an unchanged string succeeds, which gives the second "Klart".
    Click("Button1");
    EXPECT_EQ(TakeMessages(), QStringList({"Klart", "Klart"}));
    Type("Edit1", other);
    Click("Button1");
    EXPECT_EQ(TakeMessages(), QStringList{"Kunde inte ansluta"});
    EXPECT_EQ(form_->ReportConnectionString(), "Provider=SQLite;Data Source=" + other);
    Run("Select * from Customer");
    EXPECT_EQ(Grid().rowCount(), 3) << "the grid reads the first database still";
}

// The password is in no message, whatever fails, and the field shows none of it.
TEST_F(MainWindow, ThePasswordIsInNoMessage) {
    TestPrinter600::Install();
    // An empty hook takes the place of the preview.
    TPreviewPrinter::SetPreviewHook([](TPreviewPrinter&) {});
    QString server = QStringLiteral("127.0.0.1,1"), database = QStringLiteral("zrtest");
    QString user = QStringLiteral("zrtest");
    const QString connect = qEnvironmentVariable("ZR_PG_CONNECT");
    if (!connect.isEmpty()) { // the real server, which refuses the wrong password
        const ConnectionString items = ConnectionString::Parse(connect);
        server = items.Value(u"Host") + u',' + items.Value(u"Port");
        database = items.Value(u"Database");
        user = items.Value(u"User ID");
    }
    // The semicolon and both kinds of quote make the connection string quote this value. The
    // checks below look for a piece from each side of the semicolon, so a password cut in two
    // there would still be noticed.
    const QString password = QStringLiteral("Hemligt-7;x'y\"z");
    ChooseProvider(QStringLiteral("PostgreSQL"));
    Type("Edit1", server);
    Type("Edit2", database);
    Type("Edit4", user);
    Type("Edit5", password);
    EXPECT_FALSE(Find<QLineEdit>("Edit5")->displayText().contains(u"Hemligt"));
    // Three actions fail in turn, each with one message: connecting, running a query, and printing
    // a report.
    Click("Button1");
    Run("Select 1");
    Type("Edit3", DataPath("app/rows.ini"));
    Click("SpeedButton2");
    const QStringList messages = TakeMessages();
    // Stops here on any other count, since the lines below index into the list.
    ASSERT_EQ(messages.size(), 3) << messages.join(u'\n').toStdString();
    EXPECT_EQ(messages[0], "Kunde inte ansluta");
    EXPECT_TRUE(messages[2].startsWith(u"Fel i utskrift: ")) << messages[2].toStdString();
    // The query's message, whose wording is not checked above, is searched here as well.
    for (const QString& message : messages) {
        EXPECT_FALSE(message.contains(u"Hemligt")) << message.toStdString();
        EXPECT_FALSE(message.contains(u"x'y")) << message.toStdString();
    }
    // The hook belongs to the class, not to this window, so it would otherwise stay in place for
    // later tests.
    TPreviewPrinter::SetPreviewHook({});
}

} // namespace
} // namespace zr::test
