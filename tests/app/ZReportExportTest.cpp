/*
 * Runs the zreport program on small fixture templates and judges it from outside: by its exit
 * code, by what it writes to standard output and standard error, and by the files it leaves. The
 * fixture supplies a temporary folder, and Export puts the arguments together and names the output
 * inside that folder. The tests then read the result back with poppler's tools, Qt's image, SVG
 * and JSON readers or plain byte comparison. GoogleTest makes a new fixture object for each test,
 * so no test sees another's files.
 */
#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

class ZReportExport : public ::testing::Test {
protected:
    // A fatal failure or a skip here keeps the test body from running. The poppler check therefore
    // skips the whole suite, including the tests that read only images or JSON.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        if (!HaveProgram(QStringLiteral("pdfinfo")) || !HaveProgram(QStringLiteral("pdftotext")))
            GTEST_SKIP() << "poppler-utils are not installed";
    }

    // Only builds the path; nothing is created, so it also serves for files that must not exist.
    QString Out(const QString& name) const { return folder_.filePath(name); }
    // Lists plain files by name and leaves out folders, which lets a test put a folder in the way
    // and still expect an empty list.
    QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files, QDir::Name); }

    // Exports a fixture of tests/data/app with the Swedish locale.
    ZReportRun Export(const QString& fixture, const QString& output,
                      const QStringList& more = {}) const {
        // The extra options come after the fixed ones. A test that needs another locale or an
        // environment variable calls RunZReport itself.
        return RunZReport(QStringList{"export", DataPath("app/" + fixture), "-o", Out(output),
                                      "--locale", "sv_SE"} +
                          more);
    }

    // Deletes the folder and its contents when the fixture is destroyed.
    QTemporaryDir folder_;
};

TEST_F(ZReportExport, PdfHoldsEveryPageAndItsTexts) {
    const ZReportRun run = Export("rows.ini", "rows.pdf");
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "");
    // The 60 rows break after row 44, a boundary that several tests below rely on.
    EXPECT_EQ(PdfPageCount(Out("rows.pdf")), 2);
    const QString text = PdfText(Out("rows.pdf"));
    // The amounts agree with 1.5 times the row number: row 1 gives 1,50 and row 60 gives 90,00.
    // The decimal comma comes from sv_SE.
    for (const char* expected :
         {"Radlista", "Sid: 1", "Sid: 2", "Rad 1", "Rad 44", "Rad 45", "Rad 60", "1,50", "90,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // Row 45 is the first of page 2.
    const QStringList pages = text.split(u'\f');
    // A form feed ends a page in pdftotext's output, so two pages can split into three parts with
    // an empty last one. Hence "at least 2", asserted before pages[1] is read.
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(u"Rad 44") && !pages[0].contains(u"Rad 45"));
    EXPECT_TRUE(pages[1].contains(u"Rad 45"));
}

// The client libraries of the database servers and of the print scheduler are loaded only when
// a connection or a printer uses them (each made every start slower): an SQLite export loads
// none of them.
TEST_F(ZReportExport, AnSqliteExportLoadsNoServerOrPrinterLibrary) {
    // LD_DEBUG=files makes the dynamic loader write the libraries it handles to standard error,
    // where the checks below look for them.
    const ZReportRun run =
        RunZReport({"export", DataPath("app/rows.ini"), "-o", Out("rows.pdf"), "--locale", "sv_SE"},
                   {}, {"LD_DEBUG=files"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // Guards the checks that follow: if the loader wrote nothing, the absence of the three
    // libraries would prove nothing.
    ASSERT_TRUE(run.Err.contains(u"file=libQt6Core.so")) << "the dynamic loader names no files";
    for (const char* library : {"libpq.so", "libodbc.so", "libcups.so"})
        EXPECT_FALSE(run.Err.contains(QStringLiteral("file=") + QString::fromLatin1(library)))
            << library;
}

TEST_F(ZReportExport, LocaleChoosesTheDecimalSeparator) {
    const ZReportRun run = RunZReport(
        {"export", DataPath("app/rows.ini"), "-o", Out("rows.pdf"), "--locale", "en_US"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QString text = PdfText(Out("rows.pdf"));
    // The amount of row 60 again, now with a point; the comma form must be gone.
    EXPECT_TRUE(text.contains(u"90.00"));
    EXPECT_FALSE(text.contains(u"90,00"));
}

TEST_F(ZReportExport, PngAndSvgWriteOneFilePerPage) {
    for (const QString format : {"png", "svg"}) {
        SCOPED_TRACE(format.toStdString());
        // The 100 dpi is given to show that it does not set the size of the PNG, which is checked
        // below.
        const ZReportRun run = Export("rows.ini", "rows." + format, {"--dpi", "100"});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        // With more than one page the given name is not used itself: rows.png becomes rows-1.png
        // and rows-2.png.
        EXPECT_FALSE(QFile::exists(Out("rows." + format)));
        for (const QString page : {"1", "2"}) {
            const QString path = Out("rows-" + page + "." + format);
            if (format == u"png") {
                // A4 is 210 x 297 mm, so 150 dpi gives 210 / 25.4 * 150 = 1240.2 and 297 / 25.4 *
                // 150 = 1753.9 pixels, rounded to 1240 x 1754. At 100 dpi it would be 827 x 1169.
                const QImage image(path);
                ASSERT_FALSE(image.isNull()) << path.toStdString();
                // A4 at the 150 dpi of PNG by default, whatever the layout's resolution.
                EXPECT_EQ(image.size(), QSize(1240, 1754));
            } else {
                EXPECT_TRUE(QSvgRenderer(path).isValid()) << path.toStdString();
            }
        }
        EXPECT_FALSE(QFile::exists(Out("rows-3." + format)));
    }
}

TEST_F(ZReportExport, OnePageImageKeepsTheGivenName) {
    // The three parameter values are separated by semicolons. --png-dpi, unlike --dpi, does set
    // the pixel size.
    const ZReportRun run = Export("params.ini", "one.png",
                                  {"--png-dpi", "72", "--paper", "A5", "--params", "Visby;x;1"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QImage image(Out("one.png"));
    ASSERT_FALSE(image.isNull());
    // 148 x 210 mm gives 419.5 x 595.3 pixels, rounded to 420 x 595.
    EXPECT_EQ(image.size(), QSize(420, 595)); // A5 at 72 dpi
    // Comparing the whole list also shows that no numbered one-1.png was written.
    EXPECT_EQ(Files(), QStringList{"one.png"});
}

TEST_F(ZReportExport, LandscapeTemplatesTurnThePage) {
    ASSERT_EQ(Export("landscape.ini", "land.png", {"--png-dpi", "72"}).ExitCode, 0);
    EXPECT_EQ(QImage(Out("land.png")).size(), QSize(842, 595)); // A4 across at 72 dpi
    ASSERT_EQ(Export("landscape.ini", "land.pdf").ExitCode, 0);
    // These points are A4 in whole dots at 600 per inch: 7016 / 600 * 72 = 841.92 and 4961 / 600 *
    // 72 = 595.32. The unrounded paper would be 841.89 x 595.28, so the expected text depends on
    // that rounding.
    EXPECT_TRUE(RunProgram("pdfinfo", {Out("land.pdf")}).contains(u"841.92 x 595.32 pts"));
}

TEST_F(ZReportExport, JsonDumpsTheRecordedPages) {
    const ZReportRun run = Export("rows.ini", "rows.json", {"--dpi", "300"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    QFile file(Out("rows.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // On a syntax error fromJson returns a null document, whose "pages" would merely look empty;
    // this assertion reports the real cause first.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray pages = document.object().value(u"pages").toArray();
    ASSERT_EQ(pages.size(), 2);
    // The page is turned back into text so that the last row is found wherever it stands in the
    // page's structure.
    EXPECT_TRUE(QJsonDocument(pages[1].toObject()).toJson().contains("Rad 60"));
}

TEST_F(ZReportExport, ParametersReachTheTitleAndTheQueries) {
    const ZReportRun run =
        Export("params.ini", "params.pdf", {"--params", "Göteborg;O'Brien & Co;1"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QString text = PdfText(Out("params.pdf"));
    EXPECT_TRUE(text.contains(u"Ort: Göteborg"));
    EXPECT_TRUE(text.contains(u"O'Brien & Co"));
    EXPECT_TRUE(text.contains(u"Rad 1"));
    EXPECT_FALSE(text.contains(u"Rad 2")); // :PARA3 is 1
    // pdfinfo shows the document's title, which holds the parameter in capitals, while the page
    // text above keeps its case.
    EXPECT_TRUE(RunProgram("pdfinfo", {Out("params.pdf")}).contains(u"KUNDER I GÖTEBORG"));
}

TEST_F(ZReportExport, ReadsWindows1252Templates) {
    const ZReportRun run = Export("ansi.ini", "ansi.pdf");
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // In Windows-1252 these letters are single bytes, such as C5 for Å, which are not valid UTF-8
    // here; reading the template as UTF-8 would lose them.
    EXPECT_TRUE(PdfText(Out("ansi.pdf")).contains(u"Räkning för Åsa, Örebro"));
}

TEST_F(ZReportExport, AMissingParameterFailsTheReport) {
    // One value where the other tests give this template three.
    const ZReportRun run = Export("params.ini", "params.pdf", {"--params", "Göteborg"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.startsWith(u"Print error: ")) << run.Err.toStdString();
}

TEST_F(ZReportExport, AMissingTemplateLeavesAnEarlierFileAlone) {
    QFile earlier(Out("out.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    // Closing flushes the buffered text to disk, so the program meets a complete file.
    earlier.close();
    const QString missing = Out("no such report.ini");
    const ZReportRun run = RunZReport({"export", missing, "-o", Out("out.pdf")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "Print error: Cannot find the report " + missing + "\n");
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier");
    // Nothing was recorded, so there is no out.partial.pdf either.
    EXPECT_EQ(Files(), QStringList{"out.pdf"});
}

// Each failure exits 1 and names the template or the output file.
TEST_F(ZReportExport, FailuresNameTheFile) {
    // A folder with the output's name makes the output impossible to write.
    ASSERT_TRUE(QDir(folder_.path()).mkdir("folder.pdf"));
    // The messages are compared as prefixes, so one may stop early, as the folder.pdf case does.
    // The line break in the last case shows that nothing follows the empty template name. The
    // version2.ini case shows that a report without pages still fails when its output cannot be
    // written.
    const struct {
        QString templatePath, output, message;
    } cases[] = {
        {DataPath("app/rows.ini"), "/no/such/folder/x.pdf",
         "Cannot write \"/no/such/folder/x.pdf\""},
        {DataPath("app/version2.ini"), "/no/such/folder/x.png",
         "Cannot write \"/no/such/folder/x.png\""},
        {DataPath("app/rows.ini"), Out("folder.pdf"), "Cannot write \"" + Out("folder.pdf")},
        {DataPath("app"), Out("x.pdf"), "Cannot find the report " + DataPath("app")},
        {"", Out("x.pdf"), "Cannot find the report \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        const ZReportRun run = RunZReport({"export", c.templatePath, "-o", c.output});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("Print error: ") + c.message))
            << run.Err.toStdString();
    }
    EXPECT_EQ(Files(), QStringList{});
}

// The pages go beside the output, which stays as it was (ZReportOutputTest).
TEST_F(ZReportExport, AFailedRunKeepsThePagesRecordedBeforeTheError) {
    const ZReportRun run = Export("failing.ini", "failing.pdf");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.startsWith(u"Print error: ")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(u"inget datum")) << run.Err.toStdString();
    // ".partial" goes before the extension. The rows below place the stop: row 49 was recorded,
    // row 51 was not.
    EXPECT_EQ(PdfPageCount(Out("failing.partial.pdf")), 2);
    const QString text = PdfText(Out("failing.partial.pdf"));
    EXPECT_TRUE(text.contains(u"Rad 49"));
    EXPECT_TRUE(text.contains(u"2024-01-31"));
    EXPECT_FALSE(text.contains(u"Rad 51"));
    EXPECT_EQ(Files(), QStringList{"failing.partial.pdf"}); // no temporary file left behind
}

// A version that prints nothing still leaves a valid file of every format.
TEST_F(ZReportExport, AReportThatPrintsNothingGivesAnEmptyDocument) {
    // The 72 dpi applies to all four formats. PNG and SVG use the given name without a page
    // number, as for a single page.
    for (const QString format : {"pdf", "json", "png", "svg"}) {
        SCOPED_TRACE(format.toStdString());
        const ZReportRun run = Export("version2.ini", "empty." + format, {"--dpi", "72"});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        ASSERT_TRUE(QFile::exists(Out("empty." + format)));
    }
    // The PDF holds one blank page, while the JSON below lists none.
    EXPECT_EQ(PdfPageCount(Out("empty.pdf")), 1);
    EXPECT_EQ(PdfText(Out("empty.pdf")).trimmed(), "");
    QFile json(Out("empty.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(json.readAll()).object().value(u"pages").toArray().size(), 0);
    EXPECT_FALSE(QImage(Out("empty.png")).isNull());
}

TEST_F(ZReportExport, ProgressReportsPagination) {
    const ZReportRun run = Export("rows.ini", "rows.pdf", {"--progress"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // Standard error is no terminal here: one line per report.
    const QStringList lines = run.Err.split(u'\n', Qt::SkipEmptyParts);
    // Pages from 1 in both steps; a page is printed as soon as the next one begins, and the
    // last one once the total is known.
    EXPECT_EQ(lines,
              QStringList({"Paginating page 1", "Printing page 1", "Paginating page 2",
                           "Pagination Complete", "Printing page 2 of 2", "Print Job Complete"}))
        << run.Err.toStdString();
}

TEST_F(ZReportExport, ProgressIsRewrittenInPlaceOnATerminal) {
    if (!HaveProgram("script"))
        GTEST_SKIP() << "script (util-linux) gives the program a terminal";
    // The shell reads this command, so the paths stand in single quotes. ZREPORT_LANGUAGE fixes
    // the language, since the texts expected below are English.
    const QString command =
        QStringLiteral("ZREPORT_LANGUAGE=en '%1/app/zreport' export '%2' -o '%3'")
            .arg(BuildDir(), DataPath("app/rows.ini"), Out("rows.pdf"));
    // script runs the command on a pseudo-terminal and passes on what it shows; its own log goes
    // to /dev/null.
    const QString terminal = RunProgram("script", {"-qec", command, "/dev/null"});
    // Blanks over the rest of a longer text; the summary line after the progress line.
    EXPECT_TRUE(terminal.contains(u"\rPaginating page 1\rPrinting page 1  \rPaginating page 2\r"))
        << terminal.toStdString();
    // "Print Job Complete" has 18 characters and "Printing page 2 of 2" before it has 20, so two
    // blanks wipe out the rest. Likewise "Printing page 1" (15) follows "Paginating page 1" (17)
    // above.
    EXPECT_TRUE(terminal.contains(u"\rPrint Job Complete  \r\n")) << terminal.toStdString();
    // The summary appears here without --verbose. The path is escaped because its dots would match
    // any character, and the terminal turns each line feed into \r\n.
    EXPECT_TRUE(terminal.contains(QRegularExpression(
        "\r\n" + QRegularExpression::escape(Out("rows.pdf")) + ": 2 pages, \\d+\\.\\d\\d s\r\n$")))
        << terminal.toStdString();
    EXPECT_EQ(PdfPageCount(Out("rows.pdf")), 2);
}

TEST_F(ZReportExport, NoProgressWithoutTheOptionWhenStandardErrorIsNoTerminal) {
    const ZReportRun run = Export("rows.ini", "rows.pdf");
    ASSERT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
}

// SVG text stays text that a search finds, in the families the PDF embeds; --svg-outlines
// draws the glyphs instead.
TEST_F(ZReportExport, SvgTextIsTextInThePdfsFamilies) {
    ASSERT_EQ(Export("rows.ini", "rows.svg").ExitCode, 0);
    ASSERT_EQ(Export("rows.ini", "rows.pdf").ExitCode, 0);
    // Page 2 starts with row 45, whose amount is 45 * 1.5 = 67,50.
    QFile file(Out("rows-2.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(QSvgRenderer(svg.toUtf8()).isValid());
    EXPECT_TRUE(svg.contains(QRegularExpression(">Rad 45</text>")));
    EXPECT_TRUE(svg.contains(u">67,50</text>"));
    // The back reference \1 finds an opening tag followed at once by its own closing tag.
    EXPECT_FALSE(svg.contains(QRegularExpression("<(\\w+)[^>]*></\\1>"))) << "an empty element";

    // The families without spaces are the PDF's font names without subset prefix and style.
    QSet<QString> families, pdfFonts;
    // Both sets are brought to one form: a family "Some Sans" becomes "SomeSans", and a PDF font
    // "ABCDEF+SomeSans-Bold" is cut to the same.
    const QRegularExpression family("font-family=\"([^\"]+)\"");
    for (auto match = family.globalMatch(svg); match.hasNext();)
        families.insert(match.next().captured(1).remove(u' '));
    // The multiline option lets ^ match at each line of the pdffonts table; its heading has no
    // six-letter prefix and drops out.
    const QRegularExpression fontName("^[A-Z]{6}\\+([^- ]+)", QRegularExpression::MultilineOption);
    for (auto match = fontName.globalMatch(RunProgram("pdffonts", {Out("rows.pdf")}));
         match.hasNext();)
        pdfFonts.insert(match.next().captured(1));
    // Two empty sets would be equal, so this keeps the comparison from passing when neither
    // pattern matched.
    EXPECT_FALSE(families.isEmpty());
    EXPECT_EQ(families, pdfFonts);

    ASSERT_EQ(Export("rows.ini", "outlined.svg", {"--svg-outlines"}).ExitCode, 0);
    QFile outlined(Out("outlined-2.svg"));
    ASSERT_TRUE(outlined.open(QIODevice::ReadOnly));
    const QByteArray drawn = outlined.readAll();
    EXPECT_TRUE(QSvgRenderer(drawn).isValid());
    // The same row is searched for as above; as drawn shapes it leaves no text behind.
    EXPECT_FALSE(drawn.contains("Rad 45"));
}

// --verbose ends with where the pages went, how many and how long it took.
TEST_F(ZReportExport, VerboseEndsWithASummaryLine) {
    const ZReportRun run = Export("rows.ini", "rows.pdf", {"--verbose"});
    ASSERT_EQ(run.ExitCode, 0);
    // The anchors allow nothing else on standard error. The seconds have a decimal point despite
    // --locale sv_SE, which does not govern this line.
    EXPECT_TRUE(run.Err.contains(QRegularExpression(
        "^" + QRegularExpression::escape(Out("rows.pdf")) + ": 2 pages, \\d+\\.\\d\\d s\n$")))
        << run.Err.toStdString();
    // The comma after "page" rules out "1 pages".
    const ZReportRun one = Export("params.ini", "one.json", {"--verbose", "--params", "Visby;x;1"});
    EXPECT_TRUE(one.Err.contains(": 1 page, ")) << one.Err.toStdString();
}

TEST_F(ZReportExport, PdfIsTheSameByteForByte) {
    ASSERT_EQ(Export("rows.ini", "a.pdf").ExitCode, 0);
    ASSERT_EQ(Export("rows.ini", "b.pdf").ExitCode, 0);
    QFile a(Out("a.pdf")), b(Out("b.pdf"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE, so a failure does not print two binary files. A time stamp or
    // random identifier that differs between runs would break this.
    EXPECT_TRUE(a.readAll() == b.readAll());
}

} // namespace
} // namespace zr::test
