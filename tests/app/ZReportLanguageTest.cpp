#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// The texts by which the command line shows its language.
struct CommandLineTexts {
    const char* Help;          // --help
    const char* HelpButton;    // --help: the page setup dialog's button, as that dialog names it
    const char* UsageError;    // an unknown command
    const char* MissingReport; // a template that is not there
    const char* Summary;       // --verbose: the pattern after the file name
};

const CommandLineTexts English = {
    "Commands:", "\"Set as default\"", "zreport: unknown command 'nope'\n",
    "Print error: Cannot find the report ", ": 2 pages, \\d+\\.\\d\\d s\n$"};
const CommandLineTexts Swedish = {
    "Kommandon:", "\"Ange som standard\"", "zreport: okänt kommando 'nope'\n",
    "Fel i utskrift: Kan inte hitta rapporten ", ": 2 sidor, \\d+,\\d\\d s\n$"};

// The desktop's language settings and what the program then speaks; --locale sv_SE in every
// run, which chooses the numbers of the report only.
const struct {
    const char* name;
    QStringList environment;
    const CommandLineTexts& expected;
    const CommandLineTexts& other;
} Desktops[] = {
    {"LANG=en_US", {"LANG=en_US.UTF-8"}, English, Swedish},
    {"LANG=sv_SE", {"LANG=sv_SE.UTF-8"}, Swedish, English},
    {"LC_MESSAGES=sv_SE under LANG=en_US",
     {"LANG=en_US.UTF-8", "LC_MESSAGES=sv_SE.UTF-8"},
     Swedish,
     English},
    {"LANGUAGE=de", {"LANGUAGE=de", "LANG=de_DE.UTF-8"}, English, Swedish},
    {"LANGUAGE=de:sv", {"LANGUAGE=de:sv", "LANG=de_DE.UTF-8"}, Swedish, English},
    {"LC_ALL=C", {"LC_ALL=C"}, English, Swedish},
    {"LANGUAGE=sv under LC_ALL=C", {"LANGUAGE=sv", "LC_ALL=C"}, Swedish, English},
    {"ZREPORT_LANGUAGE=en under LANG=sv_SE",
     {"LANG=sv_SE.UTF-8", "ZREPORT_LANGUAGE=en"},
     English,
     Swedish},
};

// A desktop's settings alone: the test run's own language variables cleared.
QStringList DesktopEnvironment(const QStringList& settings) {
    return QStringList{"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=", "ZREPORT_LANGUAGE="} +
           settings;
}

TEST(ZReportLanguage, TheDesktopsLanguageChoosesTheMessages) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath("missing.ini");
    const QString output = folder.filePath("rows.pdf");
    for (const auto& desktop : Desktops) {
        SCOPED_TRACE(desktop.name);
        const QStringList environment = DesktopEnvironment(desktop.environment);
        const CommandLineTexts& expected = desktop.expected;
        const CommandLineTexts& other = desktop.other;

        const ZReportRun help = RunZReport({"--help"}, {}, environment);
        EXPECT_EQ(help.ExitCode, 0);
        EXPECT_TRUE(help.Out.contains(QString::fromUtf8(expected.Help))) << help.Out.toStdString();
        EXPECT_FALSE(help.Out.contains(QString::fromUtf8(other.Help)));
        EXPECT_TRUE(help.Out.contains(QString::fromUtf8(expected.HelpButton)));
        EXPECT_FALSE(help.Out.contains(QString::fromUtf8(other.HelpButton)));

        const ZReportRun usage = RunZReport({"nope"}, {}, environment);
        EXPECT_EQ(usage.ExitCode, 2);
        EXPECT_TRUE(usage.Err.startsWith(QString::fromUtf8(expected.UsageError)))
            << usage.Err.toStdString();

        const ZReportRun notThere =
            RunZReport({"export", missing, "-o", output, "--locale", "sv_SE"}, {}, environment);
        EXPECT_EQ(notThere.ExitCode, 1);
        EXPECT_EQ(notThere.Err, QString::fromUtf8(expected.MissingReport) + missing + u'\n');

        const ZReportRun summary = RunZReport(
            {"export", DataPath("app/rows.ini"), "-o", output, "--locale", "sv_SE", "--verbose"},
            {}, environment);
        EXPECT_EQ(summary.ExitCode, 0);
        EXPECT_TRUE(summary.Err.contains(QRegularExpression(QString::fromUtf8(expected.Summary))))
            << summary.Err.toStdString();
        EXPECT_FALSE(summary.Err.contains(QRegularExpression(QString::fromUtf8(other.Summary))));
    }
}

} // namespace
} // namespace zr::test
