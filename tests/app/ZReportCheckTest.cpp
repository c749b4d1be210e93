/*
 * Runs the check command on small templates and compares its exit status and output text exactly.
 * A test writes a template through the fixture, passes its path to RunZReport, then reads ExitCode
 * and Out, or Err for usage errors. Status 1 means findings or a missing report, 0 a run with
 * nothing worse than warnings, and 2 a command line that was refused.
 */
#include "ZReportProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

class ZReportCheck : public ::testing::Test {
protected:
    // Each call truncates and rewrites the same lista.ini, so a path from an earlier call then
    // leads to the new text. The file object is destroyed on return, which flushes and closes it
    // before the caller can start a run.
    QString Template(const QString& text) {
        QFile file(folder_.filePath("lista.ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
        return file.fileName();
    }
    QTemporaryDir folder_;
};

TEST_F(ZReportCheck, FindingsOneLineEachAndTheExitStatus) {
    const QString broken = Template("[General]\nTITEL=:PARA2\n[mall]\n\nDECIMLA2,1,1,1,,0\n"
                                    "[RowData]\nSELECT 1\nTEXT,1,#STARTROW#,1,,0\nTEXT,1,1,1,,0\n");
    // One parameter leaves :PARA2 without a value. The next run passes "a;b", which supplies two,
    // so that finding goes away.
    ZReportRun run = RunZReport({"check", broken, "--params", "a"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "lista.ini:2: [General] :PARA2 has no value: the parameters give 1\n"
                       "lista.ini:5: [mall] unknown keyword 'DECIMLA2' (DECIMAL2?)\n");

    // With the connection the columns are counted, the query never run.
    run = RunZReport(
        {"check", broken, "--params", "a;b", "--connect", "Provider=SQLite;Data Source=:memory:"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "lista.ini:5: [mall] unknown keyword 'DECIMLA2' (DECIMAL2?)\n"
                       "lista.ini:9: [RowData] the query has 1 column, and line 2 reads "
                       "column 2\n");

    run = RunZReport({"check", Template("[mall]\n\nTEXT,1,1,1,Lista,0\n")});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "");

    run = RunZReport({"check", folder_.filePath("saknas.ini")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "Cannot find the report " + folder_.filePath("saknas.ini") + "\n");
}

// Warnings are printed with the findings and leave the exit status alone.
TEST_F(ZReportCheck, WarningsKeepTheExitStatus) {
    const QString footer = Template("[newpage]\n\nTEXT,15,282,7,Demo AB,0\n");
    ZReportRun run = RunZReport({"check", footer});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "");
    // The y of 282 exceeds Letter's height of 279 mm, which draws a warning but keeps status 0.
    run = RunZReport({"check", footer, "--paper", "Letter"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, "lista.ini:3: warning: [newpage] TEXT's y 282 lies beyond the paper, "
                       "279 mm high\n");
    run = RunZReport({"check", Template("[newpage]\n\nTEXT,15,282,7,x,0 // y\nDECIMLA2,\n")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "lista.ini:4: [newpage] unknown keyword 'DECIMLA2' (DECIMAL2?)\n"
                       "lista.ini:3: warning: [newpage] 'TEXT,15,282,7,x,0 ' is lost before its "
                       "'//': a template keeps only the text after '//' (begin a comment line "
                       "with ';')\n");
}

TEST_F(ZReportCheck, UsageErrors) {
    // In turn: no template, an output option, two templates, and a print option that check does
    // not take.
    for (const QStringList& arguments :
         {QStringList{"check"}, QStringList{"check", "a.ini", "-o", "out.pdf"},
          QStringList{"check", "a.ini", "b.ini"}, QStringList{"check", "a.ini", "--copies", "2"}}) {
        const ZReportRun run = RunZReport(arguments);
        EXPECT_EQ(run.ExitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.Err.startsWith(u"zreport: ")) << run.Err.toStdString();
    }
}

} // namespace
} // namespace zr::test
