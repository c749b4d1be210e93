/*
 * Runs queries through the window and compares what the grid, the message list and the clipboard
 * hold afterwards. A test connects, puts SQL in the memo, starts it by button or key, and then
 * reads the grid's model. The same path is taken against the fixture's SQLite file and, where the
 * environment names one, against a database server. Connecting shows "Klart" while a successful
 * run shows nothing, so an expected list with one "Klart" also proves that no run failed.
 */
#include "MainWindowFixture.h"
#include "platform/db/ConnectionString.h"

#include <QClipboard>
#include <QItemSelectionModel>

namespace zr::test {
namespace {

TEST_F(MainWindow, RunShowsTheResultByTheFieldTextRules) {
    ConnectSqlite(database_);
    Click("Button2"); // the preset "Select * from Customer"
    EXPECT_EQ(TakeMessages(), QStringList{"Klart"});
    ASSERT_EQ(Grid().rowCount(), 3);
    ASSERT_EQ(Grid().columnCount(), 6);
    EXPECT_EQ(Grid().headerData(1, Qt::Horizontal).toString(), "Name");
    // Alignment follows the value and not just the column: Orders is right-aligned for 1234567 in
    // the first row, but not for the NULL in the second. Numbers get a decimal comma and no
    // thousands separator.
    const struct {
        int row, column;
        const char* text;
        bool right;
    } cells[] = {
        {0, 0, "1", true},           {0, 1, "Åsa Lindström", false},
        {0, 3, "12500,5", true},     {0, 4, "1234567", true},
        {0, 5, "2015-03-02", false}, {1, 2, "", false}, // NULL
        {1, 3, "-350,75", true},     {1, 4, "", false},
        {2, 3, "0", true},           {2, 5, "", false},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        const QModelIndex index = Grid().index(c.row, c.column);
        EXPECT_EQ(index.data().toString(), QString::fromUtf8(c.text));
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(alignment.testFlag(Qt::AlignRight), c.right);
    }
}

TEST_F(MainWindow, RunErrorsShowTheirOwnMessageAndLeaveTheGridEmpty) {
    const struct {
        bool connected;
        const char* sql;
        const char* message;
    } cases[] = {
        {true, "Select * from Missing", "no such table: Missing"},
        {true, "Selec * from Customer", "syntax error"},
        {false, "Select * from Customer", "No connection string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        // A new form for each case, so that the unconnected case does not inherit the connection
        // of the one before.
        form_ = std::make_unique<TForm1>();
        if (c.connected)
            ConnectSqlite(database_);
        // In the connected cases this fills the grid, so the empty grid checked below shows that
        // the failed run cleared it. The messages so far are dropped, leaving just those of the
        // failing statement.
        Run("Select * from Customer");
        TakeMessages();
        Run(QString::fromUtf8(c.sql));
        const QStringList messages = TakeMessages();
        ASSERT_EQ(messages.size(), 1);
        // Looks for a part of the message, as the database wraps its own words around it.
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.message)))
            << messages[0].toStdString();
        EXPECT_EQ(Grid().rowCount(), 0);
        EXPECT_EQ(Grid().columnCount(), 0);
    }
}

// "Kör" is a console: its statements may write, unlike a report run.
TEST_F(MainWindow, RunMayWrite) {
    ConnectSqlite(database_);
    Run("CREATE TABLE Note (Text TEXT)");
    Run("INSERT INTO Note VALUES ('skrivet')");
    Run("SELECT Text FROM Note");
    // The one message is from the connect; a failing CREATE or INSERT would add another.
    EXPECT_EQ(TakeMessages(), QStringList{"Klart"});
    ASSERT_EQ(Grid().rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), "skrivet");
}

// The PostgreSQL server that tools/test starts, directly and as an ODBC data source, through
// each provider's own fields.
class MainWindowOnServer : public MainWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(MainWindowOnServer, RunFillsTheGrid) {
    // The test parameter is the name of an environment variable, whose value is the connection
    // string.
    const QString connect = qEnvironmentVariable(GetParam());
    if (connect.isEmpty())
        GTEST_SKIP() << GetParam() << " is not set: run under tools/services/run-with-services";
    const ConnectionString items = ConnectionString::Parse(connect);
    if (items.Value(u"Provider") == u"PostgreSQL") {
        ChooseProvider(QStringLiteral("PostgreSQL"));
        // The server field takes host and port in one text, joined by a comma, as in
        // "localhost,5432".
        Type("Edit1", items.Value(u"Host") + u',' + items.Value(u"Port"));
        Type("Edit2", items.Value(u"Database"));
    } else {
        ChooseProvider(QStringLiteral("ODBC-datakälla"));
        Type("Edit1", items.Value(u"DSN"));
        // Clears the preset "Vek_00", which would otherwise stay in the database field beside the
        // data source name.
        Type("Edit2", "");
    }
    Type("Edit4", items.Value(u"User ID"));
    Type("Edit5", items.Value(u"Password"));
    Click("Button1");
    // A temporary table lives as long as its session, so the three runs must share one connection,
    // and nothing is left on the server.
    Run("CREATE TEMPORARY TABLE kund (id integer, namn text, saldo numeric(10,2))");
    Run("INSERT INTO kund VALUES (1, 'Åsa', 12500.50), (2, NULL, -3.25)");
    Run("SELECT * FROM kund ORDER BY id");
    EXPECT_EQ(TakeMessages(), QStringList{"Klart"});
    ASSERT_EQ(Grid().rowCount(), 2);
    ASSERT_EQ(Grid().columnCount(), 3);
    EXPECT_EQ(Grid().headerData(1, Qt::Horizontal).toString(), "namn");
    EXPECT_EQ(Cell(0, 1), "Åsa");
    EXPECT_EQ(Cell(0, 2), "12500,5"); // the value's text, as SQLite gives it
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(1, 2), "-3,25");
}

// substr(3) drops "ZR_", which names the two instances PG_CONNECT and ODBC_CONNECT.
INSTANTIATE_TEST_SUITE_P(Servers, MainWindowOnServer,
                         ::testing::Values("ZR_PG_CONNECT", "ZR_ODBC_CONNECT"),
                         [](const auto& info) { return std::string(info.param).substr(3); });

TEST_F(MainWindow, CtrlEnterInTheQueryRunsIt) {
    ConnectSqlite(database_);
    auto* memo = Find<QPlainTextEdit>("Memo1");
    memo->setPlainText("Select Name\nfrom Customer");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Grid().rowCount(), 3);
    // One column instead of the preset's six shows that the memo's text was run, across its line
    // break.
    EXPECT_EQ(Grid().columnCount(), 1);
    EXPECT_EQ(memo->toPlainText(), "Select Name\nfrom Customer") << "no line break added";
    // The keypad's Enter is a key of its own in Qt and has to be handled beside Return. This
    // second run is checked by the absence of an error message.
    QTest::keyClick(memo, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(TakeMessages(), QStringList{"Klart"});
}

TEST_F(MainWindow, CtrlCCopiesTheSelectedCellsTabSeparated) {
    ConnectSqlite(database_);
    Run("Select CustomerId, Name, City, Balance from Customer");
    auto* grid = Find<QTableView>("DBGrid1");
    QItemSelectionModel& selection = *grid->selectionModel();
    const auto copy = [&] {
        // Emptied first, so that text left by an earlier copy cannot pass for a new one.
        QApplication::clipboard()->clear();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    };
    // Rows 0 to 1 and columns 0 to 2. Sean's City is NULL, so his line ends in a tab with nothing
    // after it.
    selection.select(QItemSelection(Grid().index(0, 0), Grid().index(1, 2)),
                     QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(copy(), "1\tÅsa Lindström\tGöteborg\n2\tSean O'Brien\t\n");
    // Two blocks: the cells between them stay empty; a text with a tab or a line break is quoted.
    selection.select(QItemSelection(Grid().index(0, 3), Grid().index(0, 3)),
                     QItemSelectionModel::ClearAndSelect);
    selection.select(QItemSelection(Grid().index(2, 1), Grid().index(2, 1)),
                     QItemSelectionModel::Select);
    // The copy spans the rectangle around both blocks, rows 0 to 2 and columns 1 to 3, so each
    // line has two tabs. The middle row has no selected cell and is tabs alone.
    EXPECT_EQ(copy(), "\t\t12500,5\n\t\t\n\"Tab\tand\nline\"\t\t\n");
    selection.clearSelection();
    EXPECT_EQ(copy(), "");
}

} // namespace
} // namespace zr::test
