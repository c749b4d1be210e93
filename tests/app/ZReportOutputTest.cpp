#include "ZReportProcess.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// What an export replaces, and what it refuses to.
class ZReportOutput : public ::testing::Test {
protected:
    QString Out(const QString& name) const { return folder_.filePath(name); }
    // Includes hidden files, so a temporary file left behind under a name with a leading dot also
    // breaks the comparison.
    QStringList Files() const {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // Returns void because ASSERT_TRUE needs that. A failure in it ends this helper but not the
    // calling test, which goes on with the failure recorded.
    static void WriteEarlier(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    // A file that cannot be opened reads as empty, so a missing file also differs from "earlier".
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Exports a fixture of tests/data/app at 72 dpi.
    static ZReportRun Export(const QString& fixture, const QString& output,
                             const QStringList& more = {}) {
        return RunZReport(QStringList{"export", DataPath("app/" + fixture), "-o", output, "--dpi",
                                      "72", "--locale", "sv_SE"} +
                          more);
    }

    QTemporaryDir folder_;
};

// The output is checked before the report runs: a missing template would say so otherwise.
TEST_F(ZReportOutput, AnOutputThatIsNoFileIsRefusedBeforeTheRun) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir("folder.png"));
    ASSERT_TRUE(QFile::link("/dev/null", Out("device.svg")));
    int status = -1;
    RunProgram("mkfifo", {Out("fifo.pdf")}, &status);
    ASSERT_EQ(status, 0);
    const struct {
        QString name, reason;
    } cases[] = {
        {"folder.png", "it is a folder, not a file"},
        {"device.svg", "it is a device, not a file"},
        {"fifo.pdf", "it is a FIFO (named pipe), not a file"},
    };
    for (const auto& c : cases) {
        const ZReportRun run = RunZReport({"export", Out("missing.ini"), "-o", Out(c.name)});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, "Print error: Cannot write \"" + Out(c.name) + "\": " + c.reason + "\n");
    }
    EXPECT_FALSE(QFileInfo(Out("fifo.pdf")).isFile());
    EXPECT_TRUE(QFileInfo(Out("device.svg")).isSymLink());
}

TEST_F(ZReportOutput, ALinkedOutputWritesTheFileItPointsTo) {
    WriteEarlier(Out("real.png"));
    ASSERT_TRUE(QFile::link(Out("real.png"), Out("link.png")));
    const ZReportRun run = Export("params.ini", Out("link.png"), {"--params", "Visby;x;1"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // Renaming a finished file onto the link would replace the link and leave real.png as it was.
    // The text "earlier" is no image, so a readable real.png shows that the export wrote through
    // the link.
    EXPECT_TRUE(QFileInfo(Out("link.png")).isSymLink());
    EXPECT_FALSE(QImage(Out("real.png")).isNull());
    EXPECT_EQ(Files(), (QStringList{"link.png", "real.png"}));
}

// A failed export leaves the output as it was, and the pages printed before the error go
// beside it under the partial name; the next good run removes them.
TEST_F(ZReportOutput, AFailedExportKeepsTheEarlierFileAndThePagesGoBesideIt) {
    const struct {
        QString output;
        QStringList earlier, partial;
        QString stale; // of an earlier failed run, replaced
    } cases[] = {
        {"set.png",
         {"set-1.png", "set-2.png", "set-3.png", "set-4.png"},
         {"set.partial-1.png", "set.partial-2.png"},
         "set.partial-3.png"},
        {"set.svg", {"set.svg"}, {"set.partial-1.svg", "set.partial-2.svg"}, "set.partial.svg"},
        {"out.pdf", {"out.pdf"}, {"out.partial.pdf"}, "out.partial.pdf"},
        {"out.json", {"out.json"}, {"out.partial.json"}, "out.partial.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        QTemporaryDir folder;
        const auto out = [&](const QString& name) { return folder.filePath(name); };
        const auto files = [&] {
            return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        };
        for (const QString& name : c.earlier)
            WriteEarlier(out(name));
        WriteEarlier(out(c.stale));

        const ZReportRun failed = Export("failing.ini", out(c.output));
        EXPECT_EQ(failed.ExitCode, 1);
        EXPECT_TRUE(failed.Err.contains(u"inget datum")) << failed.Err.toStdString();
        EXPECT_TRUE(failed.Err.contains("\"" + out(c.partial.front()) + "\""))
            << failed.Err.toStdString();
        QStringList expected = c.earlier + c.partial;
        expected.sort();
        EXPECT_EQ(files(), expected);
        for (const QString& name : c.earlier)
            EXPECT_EQ(ReadAll(out(name)), "earlier") << name.toStdString();
        for (const QString& name : c.partial)
            EXPECT_NE(ReadAll(out(name)), "earlier") << name.toStdString();
        // Whole documents of the two pages.
        const QString first = out(c.partial.front());
        if (c.output.endsWith(u".png")) {
            EXPECT_FALSE(QImage(first).isNull());
        } else if (c.output.endsWith(u".json")) {
            EXPECT_EQ(QJsonDocument::fromJson(ReadAll(first))["pages"].toArray().size(), 2);
        } else if (c.output.endsWith(u".pdf") && HaveProgram("pdfinfo")) {
            EXPECT_EQ(PdfPageCount(first), 2);
        }

        const ZReportRun good = Export("params.ini", out(c.output), {"--params", "Visby;x;1"});
        ASSERT_EQ(good.ExitCode, 0) << good.Err.toStdString();
        EXPECT_EQ(files(), QStringList{c.output});
    }
}

// No partial file is written when no page reached the output, nor for standard output; an
// earlier run's partial file or set of the output's name then goes, so that it is not taken
// for this run's.
TEST_F(ZReportOutput, AFailedExportWithoutPagesWritesNoPartialFile) {
    WriteEarlier(Out("out.pdf"));
    WriteEarlier(Out("out.partial.pdf"));
    WriteEarlier(Out("set.png"));
    WriteEarlier(Out("set.partial-1.png"));
    WriteEarlier(Out("set.partial-2.png"));
    WriteEarlier(Out("other.partial.pdf"));
    const ZReportRun chosen = Export("failing.ini", Out("out.pdf"), {"--pages", "3"});
    EXPECT_EQ(chosen.ExitCode, 1);
    EXPECT_FALSE(chosen.Err.contains(u"partial")) << chosen.Err.toStdString();
    EXPECT_EQ(Files(), (QStringList{"other.partial.pdf", "out.pdf", "set.partial-1.png",
                                    "set.partial-2.png", "set.png"}));
    EXPECT_EQ(ReadAll(Out("out.pdf")), "earlier");

    const ZReportRun set = Export("failing.ini", Out("set.png"), {"--pages", "3"});
    EXPECT_EQ(set.ExitCode, 1);
    EXPECT_EQ(Files(), (QStringList{"other.partial.pdf", "out.pdf", "set.png"}));

    const ZReportRun piped = RunZReport(
        {"export", DataPath("app/failing.ini"), "-o", "-", "--format", "json"}, folder_.path());
    EXPECT_EQ(piped.ExitCode, 1);
    EXPECT_FALSE(piped.Err.contains(u"partial")) << piped.Err.toStdString();
    EXPECT_EQ(Files(), (QStringList{"other.partial.pdf", "out.pdf", "set.png"}));
}

// A missing folder is refused at once: the missing template would say so otherwise.
TEST_F(ZReportOutput, AMissingFolderIsRefusedBeforeTheRun) {
    const ZReportRun run = RunZReport({"export", Out("missing.ini"), "-o", Out("none/out.pdf")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, QStringLiteral("Print error: Cannot write \"%1\": the folder \"%2\" "
                                      "does not exist\n")
                           .arg(Out("none/out.pdf"), Out("none")));
}

// -o - writes PDF or JSON to standard output, as --format says, and creates no file.
TEST_F(ZReportOutput, StandardOutputTakesPdfAndJson) {
    if (!HaveProgram("pdfinfo"))
        GTEST_SKIP() << "poppler-utils are not installed";
    // The PDF goes straight to pdfinfo through a shell pipe, because RunZReport returns the output
    // as text, which binary data would not survive. The last "-" makes pdfinfo read standard
    // input.
    const QString command = QStringLiteral("'%1/app/zreport' export '%2' -o - --format pdf | "
                                           "pdfinfo -")
                                .arg(BuildDir(), DataPath("app/rows.ini"));
    EXPECT_TRUE(RunProgram("sh", {"-c", command}).contains(QRegularExpression("Pages: +2\n")));

    const ZReportRun json = RunZReport(
        {"export", DataPath("app/rows.ini"), "-o", "-", "--format", "json"}, folder_.path());
    ASSERT_EQ(json.ExitCode, 0) << json.Err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.Out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.Out.left(200).toStdString();
    EXPECT_EQ(document["pages"].toArray().size(), 2);
    EXPECT_EQ(Files(), QStringList{});

    // These are errors in the command line: they exit with 2 and start with the program's name,
    // while a failed report exits with 1 and starts with "Fel i utskrift".
    const struct {
        QStringList arguments;
        QString message;
    } refused[] = {
        {{"-o", "-"}, "-o - needs --format pdf or --format json"},
        {{"-o", "-", "--format", "png"}, "--format 'png': standard output takes pdf or json"},
        {{"-o", "out.pdf", "--format", "json"},
         "--format is for -o -; the extension of 'out.pdf' chooses its format"},
    };
    for (const auto& c : refused) {
        const ZReportRun run =
            RunZReport(QStringList{"export", DataPath("app/rows.ini")} + c.arguments);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Err.startsWith("zreport: " + c.message)) << run.Err.toStdString();
    }
}

TEST_F(ZReportOutput, ARasterPageAboveTheLimitIsRefusedBeforeTheRun) {
    const ZReportRun run = RunZReport(
        {"export", Out("missing.ini"), "-o", Out("big.png"), "--paper", "A0", "--png-dpi", "600"});
    EXPECT_EQ(run.ExitCode, 1);
    for (const char* part : {"Print error: Cannot write", "19866 by 28087 pixels", "200 megapixels",
                             "--png-dpi", "--paper"})
        EXPECT_TRUE(run.Err.contains(QString::fromLatin1(part))) << run.Err.toStdString();
    EXPECT_EQ(Files(), QStringList{});
}

// A full disk fails the export with the system's reason, and the earlier file stays; no cut
// file is put in its place as a success.
TEST_F(ZReportOutput, AFullDiskFailsTheExportAndKeepsTheEarlierFile) {
    const SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    for (const char* format : {"pdf", "json", "png", "svg"})
        WriteEarlier(disk.FilePath(QStringLiteral("rows.") + format));
    disk.Fill();
    for (const char* format : {"pdf", "json", "png", "svg"}) {
        SCOPED_TRACE(format);
        const QString path = disk.FilePath(QStringLiteral("rows.") + format);
        const ZReportRun run = Export("rows.ini", path);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, "Print error: Cannot write \"" + path + "\": No space left on device\n");
        EXPECT_EQ(ReadAll(path), "earlier");
    }
}

// Where the system refuses to link a file that has no name yet (a security profile, a file
// system that links nothing), the document is copied to a file with a temporary name and
// renamed into place: nothing is lost, nothing is left.
TEST_F(ZReportOutput, ADocumentIsWrittenWhereLinksAreRefused) {
    if (!HaveProgram("strace"))
        GTEST_SKIP() << "strace is not installed";
    WriteEarlier(Out("earlier.pdf"));
    for (const char* name : {"new.pdf", "earlier.pdf", "new.json"}) {
        SCOPED_TRACE(name);
        // The leak check of a sanitizer build traces the process itself, which strace does.
        const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
        const QString noLeakCheck =
            "ASAN_OPTIONS=" + (sanitizer.isEmpty() ? QString() : sanitizer + ":") +
            "detect_leaks=0";
        int status = -1;
        const QString err =
            RunProgram("strace",
                       {"-f", "-o", "/dev/null", "-E", noLeakCheck, "-e", "trace=linkat", "-e",
                        "inject=linkat:error=EPERM", BuildDir() + "/app/zreport", "export",
                        DataPath("app/rows.ini"), "-o", Out(name), "--dpi", "72"},
                       &status);
        ASSERT_EQ(status, 0) << err.toStdString();
        EXPECT_GT(QFileInfo(Out(name)).size(), 1000);
    }
    EXPECT_EQ(PdfPageCount(Out("earlier.pdf")), PdfPageCount(Out("new.pdf")));
    EXPECT_EQ(Files(), (QStringList{"earlier.pdf", "new.json", "new.pdf"}));
}

} // namespace
} // namespace zr::test
