/*
 * Checks how an argument list becomes a CommandLine: the command, its options and their defaults,
 * the warnings, and the messages of refused input. The tests go through the helper Parse and read
 * the fields of the value it returns; a refusal arrives as a UsageError. The tests of the
 * connection string also depend on things outside the arguments: files with given permission bits,
 * a named pipe and the variable ZREPORT_CONNECT, which is put back when its test ends. Tables of
 * cases set a SCOPED_TRACE, so that a failure tells which row it came from.
 */
#include "app/CommandLine.h"
#include "app/UsageError.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zr {
namespace {

// CommandLine::Parse takes the whole list a process is started with, so the program name goes
// first and the tests write just what follows it.
CommandLine Parse(const QStringList& arguments) {
    return CommandLine::Parse(QStringList{QStringLiteral("zreport")} + arguments);
}

TEST(CommandLine, ExportTakesEveryReportOption) {
    const CommandLine line = Parse({"export",
                                    "r.ini",
                                    "-o",
                                    "out.PDF",
                                    "--connect",
                                    "Provider=SQLite;Data Source=x",
                                    "--params",
                                    "a;b",
                                    "--copies",
                                    "3",
                                    "--locale",
                                    "sv_SE",
                                    "--dpi",
                                    "300",
                                    "--paper",
                                    "letter",
                                    "--progress",
                                    "--png-dpi",
                                    "200",
                                    "--pages",
                                    "2-3",
                                    "--pretty",
                                    "--svg-outlines",
                                    "--verbose"});
    EXPECT_EQ(line.Which, Command::Export);
    EXPECT_EQ(line.TemplatePath, "r.ini");
    EXPECT_EQ(line.OutputPath, "out.PDF");
    EXPECT_EQ(line.ConnectionString, "Provider=SQLite;Data Source=x");
    EXPECT_EQ(line.ParamText, "a;b");
    EXPECT_EQ(line.Copies, 3);
    EXPECT_EQ(line.LocaleName, "sv_SE");
    EXPECT_EQ(line.Dpi, 300);
    EXPECT_EQ(line.Paper.id(), QPageSize::Letter);
    EXPECT_TRUE(line.Progress);
    // The format is taken from the extension of the output: "out.PDF" gives "pdf", so case does
    // not matter and the stored form is lower case.
    EXPECT_EQ(line.Format, "pdf");
    EXPECT_EQ(line.PngDpi, 200);
    // The range 2-3 includes its last page and ends there: 3 is in, 4 is out.
    EXPECT_TRUE(line.Pages.Contains(3));
    EXPECT_FALSE(line.Pages.Contains(4));
    EXPECT_TRUE(line.PrettyJson);
    EXPECT_TRUE(line.SvgOutlines);
    EXPECT_TRUE(line.Verbose);
}

TEST(CommandLine, Defaults) {
    const CommandLine line = Parse({"export", "r.ini", "-o", "out.json"});
    // This default holds only while ZREPORT_CONNECT is unset or empty in the environment of the
    // tests, since the variable goes before it.
    EXPECT_EQ(line.ConnectionString, "Provider=SQLite;Data Source=:memory:");
    EXPECT_EQ(line.ParamText, "");
    EXPECT_EQ(line.Copies, 1);
    EXPECT_EQ(line.LocaleName, "");
    EXPECT_EQ(line.Dpi, 600);
    EXPECT_EQ(line.Paper.id(), QPageSize::A4);
    EXPECT_FALSE(line.Progress);
    EXPECT_EQ(line.PngDpi, 150);
    EXPECT_TRUE(line.Pages.All());
    EXPECT_FALSE(line.PrettyJson);
    EXPECT_FALSE(line.SvgOutlines);
    EXPECT_FALSE(line.Verbose);
    // The output "-" has no extension to tell the format, so --format gives it; "JSON" is stored
    // as "json".
    const CommandLine piped = Parse({"export", "r.ini", "-o", "-", "--format", "JSON"});
    EXPECT_EQ(piped.OutputPath, "-");
    EXPECT_EQ(piped.Format, "json");
}

TEST(CommandLine, Commands) {
    // An empty argument list is not an error but opens the main window.
    EXPECT_EQ(Parse({}).Which, Command::MainWindow);
    EXPECT_EQ(Parse({"printers"}).Which, Command::Printers);
    EXPECT_EQ(Parse({"page-setup"}).Which, Command::PageSetup);
    EXPECT_EQ(Parse({"preview", "r.ini"}).Which, Command::Preview);
    // The paper a preview without a printer lays its pages out for.
    EXPECT_EQ(Parse({"preview", "r.ini", "--paper", "a5"}).Paper.id(), QPageSize::A5);
    EXPECT_EQ(Parse({"--help"}).Which, Command::Help);
    // --version goes before the demands of the command beside it: this export has neither template
    // nor output and is still accepted.
    EXPECT_EQ(Parse({"export", "--version"}).Which, Command::Version);
    const CommandLine print = Parse({"print", "r.ini", "--printer", "Kontor 2"});
    EXPECT_EQ(print.Which, Command::Print);
    EXPECT_EQ(print.PrinterName, "Kontor 2");
}

// The connection string can come from a file or the environment, out of the process list.
TEST(CommandLine, ConnectionStringFromFileOrEnvironment) {
    QTemporaryDir dir;
    const QString file = dir.filePath("connect.txt");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Only the first line of the file counts, and its line end goes as a whole: a CR left behind
    // would become a part of the password.
    out.write("Provider=PostgreSQL;Password=hemlig\r\nsecond line\n");
    out.close();
    // A plain open of a pipe for reading waits until someone opens it for writing. Nobody does
    // here, so the refusal expected below has to come without such a wait.
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The guard tells the two apart when it restores, so later tests in this process find
    // the environment unchanged.
    const QByteArray saved = qgetenv("ZREPORT_CONNECT");
    // The guard holds saved by reference, so saved must be declared before it and thereby outlive
    // it. It also runs when an ASSERT leaves the test early.
    const auto restore = qScopeGuard(
        [&] { saved.isNull() ? qunsetenv("ZREPORT_CONNECT") : qputenv("ZREPORT_CONNECT", saved); });
    // The variable must be gone here, so that the file is the sole source of the string.
    qunsetenv("ZREPORT_CONNECT");
    EXPECT_EQ(Parse({"preview", "r.ini", "--connect-file", file}).ConnectionString,
              "Provider=PostgreSQL;Password=hemlig");
    // From here on the sources compete: the variable replaces the default, and both --connect and
    // --connect-file replace the variable.
    qputenv("ZREPORT_CONNECT", "Provider=SQLite;Data Source=env.sqlite");
    EXPECT_EQ(Parse({"preview", "r.ini"}).ConnectionString,
              "Provider=SQLite;Data Source=env.sqlite");
    EXPECT_EQ(Parse({"preview", "r.ini", "--connect", "given"}).ConnectionString, "given");
    EXPECT_EQ(Parse({"preview", "r.ini", "--connect-file", file}).ConnectionString,
              "Provider=PostgreSQL;Password=hemlig");
    // A variable that is set but empty counts as not given, so the default comes back instead of
    // an empty connection string.
    qputenv("ZREPORT_CONNECT", "");
    EXPECT_EQ(Parse({"preview", "r.ini"}).ConnectionString, "Provider=SQLite;Data Source=:memory:");

    // Besides the two options that exclude each other, these are paths that are no plain file: a
    // pipe, a folder and a name that does not exist. The message repeats the path and gives the
    // reason.
    const struct {
        QStringList arguments;
        QString message;
    } refused[] = {
        {{"--connect", "x", "--connect-file", file},
         "give either --connect or --connect-file, not both"},
        {{"--connect-file", pipe}, "--connect-file '" + pipe + "': Not a regular file"},
        {{"--connect-file", dir.path()}, "--connect-file '" + dir.path() + "': Not a regular file"},
        {{"--connect-file", dir.filePath("none")},
         "--connect-file '" + dir.filePath("none") + "': No such file or directory"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        try {
            // A valid command and template go in front, so that the connection options are the one
            // thing left to refuse.
            Parse(QStringList{"print", "r.ini"} + c.arguments);
            // Reached when Parse returns without throwing; without this line a wrongly accepted
            // command line would pass the test unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

// A connection file that other users may read is warned about, and used.
TEST(CommandLine, AConnectionFileOthersMayReadIsWarnedAbout) {
    QTemporaryDir dir;
    const QString file = dir.filePath("connect.txt");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("Provider=PostgreSQL;Password=hemlig\n");
    out.close();
    // The warning quotes the path twice, the second time inside the chmod command that mends it,
    // so the whole text depends on the temporary folder.
    const QString warning = "warning: --connect-file '" + file +
                            "' can be read by other users; make it private with: chmod 600 '" +
                            file + "'";
    // Read permission for the group or for others is what decides: 0640 warns because of the group
    // alone, while 0600 and 0400 give neither of them any access.
    const struct {
        int mode;
        bool warned;
    } cases[] = {{0600, false}, {0400, false}, {0644, true}, {0666, true}, {0640, true}};
    for (const auto& c : cases) {
        // The trace shows the mode in decimal, so a failure for 0640 reads 416.
        SCOPED_TRACE(c.mode);
        // The file is written before the loop and only its mode changes here. chmod sets the bits
        // exactly, where a mode given at creation would be narrowed by the umask.
        ASSERT_EQ(chmod(QFile::encodeName(file).constData(), c.mode), 0);
        const CommandLine line = Parse({"export", "r.ini", "-o", "r.pdf", "--connect-file", file});
        // The string is read in the warned cases too: the warning never stops the command.
        EXPECT_EQ(line.ConnectionString, "Provider=PostgreSQL;Password=hemlig");
        EXPECT_EQ(line.Warnings, c.warned ? QStringList{warning} : QStringList());
    }
    // A string given directly has no file behind it and so nothing to warn about.
    EXPECT_TRUE(Parse({"export", "r.ini", "-o", "r.pdf", "--connect", "x"}).Warnings.isEmpty());
}

// The timeout is 30 unless given, for print and printers alike. WaitSeconds is 0 without --wait
// and 600 for a bare --wait; a value of its own is joined to it with "=", while --timeout takes
// the next argument.
TEST(CommandLine, PrintWaitsAndTimeouts) {
    const struct {
        QStringList arguments;
        int timeout, waitSeconds;
    } cases[] = {
        {{"print", "r.ini"}, 30, 0},
        {{"print", "r.ini", "--wait"}, 30, 600},
        {{"print", "r.ini", "--wait=5", "--timeout", "2"}, 2, 5},
        {{"printers", "--timeout", "7"}, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.Timeout, c.timeout);
        EXPECT_EQ(line.WaitSeconds, c.waitSeconds);
    }
}

// Every rejected command line names what is wrong with it.
TEST(CommandLine, BatchOptions) {
    const CommandLine line =
        Parse({"export", "r.ini", "-o", "out/{1}.pdf", "--each-file", "rows.csv", "--each-header",
               "-j", "3", "--manifest", "m.jsonl", "--skip-existing", "--shard", "2/5"});
    // Given is what tells a batch from a single run: true here, where a file of rows is named, and
    // false for the plain export further down.
    EXPECT_TRUE(line.Batch.Given());
    EXPECT_EQ(line.Batch.EachFile, "rows.csv");
    EXPECT_TRUE(line.Batch.EachHeader);
    EXPECT_EQ(line.Batch.Jobs, 3);
    EXPECT_EQ(line.Batch.ManifestPath, "m.jsonl");
    EXPECT_TRUE(line.Batch.SkipExisting);
    EXPECT_EQ(line.Batch.ShardIndex, 2);
    EXPECT_EQ(line.Batch.ShardCount, 5);
    // The placeholder in the output pattern does not disturb the format, which still comes from
    // the extension.
    EXPECT_EQ(line.Format, "pdf");
    EXPECT_TRUE(Parse({"print", "r.ini", "--each", "SELECT 1", "--one-job"}).Batch.OneJob);
    EXPECT_FALSE(Parse({"export", "r.ini", "-o", "o.pdf"}).Batch.Given());
    // A shard is written index/count with the index from 0, so the last of three is 2/3 and 3/3 is
    // one too far. 1/0 has no shard to choose, and "1" and "0/3/4" do not have exactly two parts.
    for (const char* shard : {"3/3", "-1/3", "1", "a/b", "1/0", "0/3/4"}) {
        SCOPED_TRACE(shard);
        EXPECT_THROW(
            Parse({"export", "r.ini", "-o", "o.pdf", "--each", "SELECT 1", "--shard", shard}),
            UsageError);
    }
}

TEST(CommandLine, UsageErrorsNameTheProblem) {
    // The rows cover missing parts of a command, values outside their range, options that belong
    // to another command, and options that exclude or need one another. A new option wants a row
    // for each command that must refuse it.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"export", "-o", "out.pdf"}, "export needs a TEMPLATE"},
        {{"export", "r.ini"}, "export needs -o OUT"},
        {{"export", "r.ini", "-o", "out.txt"},
         "-o 'out.txt' must end in .pdf, .png, .svg or .json"},
        {{"export", "r.ini", "-o", "out"}, "-o 'out' must end in"},
        {{"export", "r.ini", "extra.ini", "-o", "o.pdf"}, "unexpected argument 'extra.ini'"},
        {{"export", "r.ini", "-o", "o.pdf", "--copies", "0"},
         "--copies '0' is not a whole number from 1 to 999"},
        {{"export", "r.ini", "-o", "o.pdf", "--copies", "two"}, "--copies 'two'"},
        {{"export", "r.ini", "-o", "o.pdf", "--dpi", "5000"},
         "--dpi '5000' is not a whole number from 72 to 1200"},
        {{"export", "r.ini", "-o", "o.pdf", "--paper", "A99"},
         "--paper 'A99' is not a known paper size"},
        {{"export", "r.ini", "-o", "o.pdf", "--locale", "xx_nowhere"},
         "--locale 'xx_nowhere' is not a known locale"},
        {{"export", "r.ini", "-o", "o.pdf", "--printer", "p"},
         "option 'printer' does not apply to export"},
        {{"print", "r.ini", "-o", "o.pdf"}, "option 'o' does not apply to print"},
        {{"print", "r.ini", "--dpi", "300"}, "option 'dpi' does not apply to print"},
        {{"print", "r.ini", "--png-dpi", "300"}, "option 'png-dpi' does not apply to print"},
        {{"export", "r.ini", "-o", "o.png", "--png-dpi", "10"}, "--png-dpi '10'"},
        {{"printers", "--copies", "2"}, "option 'copies' does not apply to printers"},
        {{"printers", "extra"}, "unexpected argument 'extra'"},
        {{"page-setup", "r.ini"}, "unexpected argument 'r.ini'"},
        {{"page-setup", "--copies", "2"}, "option 'copies' does not apply to page-setup"},
        {{"--connect", "x"}, "option 'connect' needs a command"},
        {{"print", "r.ini", "--wait=0"}, "--wait '0' is not a whole number from 1 to 86400"},
        {{"print", "r.ini", "--wait=soon"}, "--wait 'soon' is not a whole number"},
        {{"print", "r.ini", "--timeout", "0"}, "--timeout '0' is not a whole number from 1 to"},
        {{"export", "r.ini", "-o", "o.pdf", "--wait"}, "option 'wait' does not apply to export"},
        {{"export", "r.ini", "-o", "o.pdf", "--timeout", "3"},
         "option 'timeout' does not apply to export"},
        {{"export", "r.ini", "--output"}, "Missing value after '--output'"},
        {{"export", "r.ini", "-o", "o.pdf", "--nonsense"}, "Unknown option 'nonsense'"},
        {{"export", "r.ini", "-o", "o.pdf", "--each", "SELECT 1", "--params", "a"},
         "--params does not go with --each or --each-file"},
        {{"export", "r.ini", "-o", "o.pdf", "--each", "SELECT 1", "--each-file", "r.csv"},
         "give either --each or --each-file, not both"},
        {{"export", "r.ini", "-o", "o.pdf", "--each", " "}, "--each needs a statement"},
        {{"export", "r.ini", "-o", "o.pdf", "--each", "SELECT 1", "--each-header"},
         "--each-header is for --each-file"},
        {{"export", "r.ini", "-o", "o.pdf", "-j", "4"}, "--jobs needs --each or --each-file"},
        {{"export", "r.ini", "-o", "o.pdf", "--skip-existing"}, "--skip-existing needs --each"},
        {{"export", "r.ini", "-o", "-", "--format", "pdf", "--each", "SELECT 1"},
         "-o - does not go with --each"},
        {{"export", "r.ini", "-o", "o.pdf", "--each", "SELECT 1", "-j", "0"},
         "--jobs '0' is not a whole number from 1 to 256"},
        {{"export", "r.ini", "-o", "o.pdf", "--each", "SELECT 1", "--one-job"},
         "option 'one-job' does not apply to export"},
        {{"print", "r.ini", "--each", "SELECT 1", "-j", "2"}, "option 'j' does not apply to print"},
        {{"check", "r.ini", "--each", "SELECT 1", "--shard", "0/2"},
         "option 'shard' does not apply to check"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        try {
            Parse(c.arguments);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            // The expected text may stand anywhere in the message, as some rows hold just its
            // beginning: "-o 'out' must end in" leaves the list of extensions to the row before
            // it.
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.message)))
                << error.Message().toStdString();
        }
    }
}

} // namespace
} // namespace zr
