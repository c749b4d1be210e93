/*
 * Checks how the commands end and report: the status, and whether the text lands on stdout or
 * stderr. A table covers help, version and argument errors, and the printer tests adapt to the
 * machine they run on. These first see whether the CUPS scheduler can be reached, then whether a
 * printer is installed, and expect a different result for each situation.
 */
#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// The exit status and the message of each command that does no report.
TEST(ZReportCommand, ExitStatusAndMessage) {
    // Each row is a run of its own; onStdout picks the stream that must contain the text, so one
    // command can have several rows to check several fragments.
    const struct {
        QStringList arguments;
        int exitCode;
        bool onStdout;
        const char* text;
    } cases[] = {
        {{"--help"}, 0, true, "export TEMPLATE"},
        {{"--help"}, 0, true, "--connect <STR>"},
        {{"--help"}, 0, true, "page-setup        opens the page setup dialog"},
        {{"--help"}, 0, true, "(report runs do not use them)"},
        {{"--version"}, 0, true, "zreport 0."},
        {{"preview", "r.ini"}, 1, false, "Print error: "},
        {{"export", "r.ini"}, 2, false, "zreport: export needs -o OUT"},
        {{"export", "r.ini"}, 2, false, "Usage: zreport export TEMPLATE -o OUT [options]"},
        {{"frobnicate"}, 2, false, "unknown command 'frobnicate'"},
        {{"export", "r.ini", "-o", "x.pdf", "--dpi", "0"}, 2, false, "--dpi '0'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ZReportRun run = RunZReport(c.arguments);
        EXPECT_EQ(run.ExitCode, c.exitCode) << run.Err.toStdString();
        EXPECT_TRUE((c.onStdout ? run.Out : run.Err).contains(QString::fromUtf8(c.text)))
            << run.Out.toStdString() << run.Err.toStdString();
    }
}

// Without a scheduler to ask (no CUPS running), printers and print say so.
bool SchedulerUnreachable(const ZReportRun& run) {
    // Both conditions are needed: status 1 is also used for print errors, which must not pass for
    // an absent scheduler.
    return run.ExitCode == 1 && run.Err.startsWith(u"zreport: Cannot reach the CUPS scheduler");
}

TEST(ZReportCommand, PrintersListsEachPrinterOnALine) {
    const ZReportRun run = RunZReport({"printers"});
    if (SchedulerUnreachable(run)) {
        EXPECT_EQ(run.Out, "");
        return;
    }
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QStringList lines = run.Out.split(u'\n', Qt::SkipEmptyParts);
    // A line starts with a two-character mark, "* " or two spaces, followed by the printer's name.
    // At most one line may carry the star.
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(u"* ") || line.startsWith(u"  ")) << line.toStdString();
    EXPECT_LE(lines.filter(QRegularExpression(QStringLiteral("^\\* "))).size(), 1);
    // Having no printers still counts as success: the status stays 0 and the notice goes to
    // stderr, so stdout holds nothing but printer lines.
    if (lines.isEmpty()) {
        EXPECT_TRUE(run.Err.contains(u"No printers are installed."));
    }
}

// Printing goes to the chosen queue; without any, the print entry's printer error is reported.
TEST(ZReportCommand, PrintUsesTheInstalledPrinters) {
    // The listing decides which of the branches below applies, so the test needs no fixed printer
    // name.
    const ZReportRun listed = RunZReport({"printers"});
    const QStringList printers = listed.Out.split(u'\n', Qt::SkipEmptyParts);
    const QString report = DataPath("app/rows.ini");
    const ZReportRun unknown = RunZReport({"print", report, "--printer", "no such printer"});
    const ZReportRun unknownForPreview =
        RunZReport({"preview", report, "--printer", "no such printer"});
    if (SchedulerUnreachable(listed)) {
        EXPECT_TRUE(SchedulerUnreachable(RunZReport({"print", report})));
        EXPECT_TRUE(SchedulerUnreachable(unknown));
        EXPECT_TRUE(SchedulerUnreachable(unknownForPreview));
        return;
    }
    // An unknown printer is refused with status 2, like a bad argument, and preview checks the
    // name as print does.
    for (const ZReportRun& run : {unknown, unknownForPreview}) {
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Err.contains(u"--printer 'no such printer' is not installed"))
            << run.Err.toStdString();
    }
    if (printers.isEmpty()) {
        const ZReportRun run = RunZReport({"print", report});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, "Print error: There is no default printer currently selected\n");
    } else {
        // mid(2) strips the mark, so "* Office" gives "Office". Where a printer is installed, this
        // run sends a real job of two copies to the first one listed.
        const ZReportRun run =
            RunZReport({"print", report, "--printer", printers.first().mid(2), "--copies", "2"});
        EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    }
}

} // namespace
} // namespace zr::test
