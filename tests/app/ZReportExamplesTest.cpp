#include "JsonDiff.h"
#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include "platform/FormatSettings.h"
#include "platform/graphics/FileTarget.h"
#include "platform/graphics/TPrinter.h"
#include "preview/PrevPrinter.h"
#include "print/zrprn.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// The example reports of examples/ against the demo database, as tools/demo exports them.
class ZReportExamples : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        database_ = folder_->filePath("demo.sqlite");
        built_ = HaveProgram("sqlite3") && BuildDemoDatabase(database_);
    }
    static void TearDownTestSuite() { delete folder_; }

    void SetUp() override {
        if (!built_)
            GTEST_SKIP() << "the sqlite3 program is needed to build the demo database";
    }

    QString Template() const {
        return SourceDir() + "/examples/" + QString::fromUtf8(GetParam()) + ".ini";
    }
    ZReportRun Export(const QString& output) const {
        return RunZReport({"export", Template(), "-o", folder_->filePath(output), "--connect",
                           SqliteConnection(database_), "--locale", "sv_SE", "--dpi", "600",
                           "--params", params});
    }

    // As tools/demo gives them: "%" chooses every record where an example takes a parameter.
    static inline const QString params = QStringLiteral("%");
    static inline QTemporaryDir* folder_ = nullptr;
    static inline QString database_;
    static inline bool built_ = false;
};

TEST_P(ZReportExamples, RendersWithoutError) {
    if (!HaveProgram("pdfinfo"))
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString pdf = folder_->filePath(QString::fromUtf8(GetParam()) + ".pdf");
    const ZReportRun run = Export(QString::fromUtf8(GetParam()) + ".pdf");
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, "");
    EXPECT_GE(PdfPageCount(pdf), 1);
    const QString text = PdfText(pdf);
    for (const char* name : {"Åsa Lindström", "Sean O'Brien", "Östgöta Trä & Bygg AB"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
}

// The recorded layout of each example is checked in; a change shows field by field. After a
// change that is meant, write the new files with ZR_UPDATE_GOLDEN=1 and review their diff.
TEST_P(ZReportExamples, LayoutMatchesTheGoldenDump) {
    const QString name = QString::fromUtf8(GetParam());
    const ZReportRun run = Export(name + ".json");
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    QFile actualFile(folder_->filePath(name + ".json"));
    ASSERT_TRUE(actualFile.open(QIODevice::ReadOnly));
    const QByteArray actual = actualFile.readAll();

    const QString goldenPath = DataPath("app/golden/" + name + ".json");
    if (qEnvironmentVariableIsSet("ZR_UPDATE_GOLDEN")) {
        QFile golden(goldenPath);
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(QJsonDocument::fromJson(actual).toJson(QJsonDocument::Indented));
        GTEST_SKIP() << "wrote " << goldenPath.toStdString();
    }
    QFile golden(goldenPath);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << goldenPath.toStdString();
    const QStringList differences = JsonDiff(QJsonDocument::fromJson(golden.readAll()).object(),
                                             QJsonDocument::fromJson(actual).object());
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
}

// Pages printed as they are recorded make the same files as pages printed from the preview
// printer after the whole report was recorded.
TEST_P(ZReportExamples, PrintingWhileRecordingGivesTheSameBytes) {
    const FormatSettings savedFormat = CurrentFormatSettings();
    SetCurrentFormatSettings(FormatSettings::FromLocale("sv_SE"));
    SetReportConnectionString(SqliteConnection(database_));
    const auto restore = qScopeGuard([&] {
        TPreviewPrinter::SetPreviewHook({});
        TPrinter::Global().SetTarget(nullptr);
        SetCurrentFormatSettings(savedFormat);
    });
    TPreviewPrinter::SetPreviewHook([](TPreviewPrinter& preview) { preview.Print(); });
    const auto output = [&](const QString& format, bool showPreview) {
        const QString path = folder_->filePath(QStringLiteral("same.") + format);
        TPrinter::Global().SetTarget(FileTarget::ForFile(path));
        PrintReport(Template(), params, 1, showPreview);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    };
    for (const QString format : {"pdf", "json"}) {
        SCOPED_TRACE(format.toStdString());
        const QByteArray streamed = output(format, false);
        EXPECT_GT(streamed.size(), 1000);
        EXPECT_EQ(streamed, output(format, true));
    }
}

// The check finds nothing in an example, its queries prepared on the demo database.
TEST_P(ZReportExamples, CheckFindsNothing) {
    const ZReportRun run = RunZReport(
        {"check", Template(), "--connect", SqliteConnection(database_), "--params", params});
    EXPECT_EQ(run.ExitCode, 0) << run.Out.toStdString();
    EXPECT_EQ(run.Out, "");
}

// The invoices for a city without customers: one page with the nodata text, numbered alone.
TEST(ZReportInvoices, ACityWithoutCustomersGetsTheNodataText) {
    if (!HaveProgram("sqlite3"))
        GTEST_SKIP() << "the sqlite3 program is needed to build the demo database";
    QTemporaryDir folder;
    const QString database = folder.filePath("demo.sqlite");
    ASSERT_TRUE(BuildDemoDatabase(database));
    const QString json = folder.filePath("paris.json");
    const ZReportRun run =
        RunZReport({"export", SourceDir() + "/examples/fakturor.ini", "-o", json, "--connect",
                    SqliteConnection(database), "--locale", "sv_SE", "--params", "Paris"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray pages = QJsonDocument::fromJson(file.readAll())["pages"].toArray();
    ASSERT_EQ(pages.size(), 1);
    QStringList texts;
    for (const QJsonValue& op : pages[0]["ops"].toArray())
        texts << op["text"].toString();
    EXPECT_TRUE(texts.contains("Inga fakturor: ingen kund med order i Paris."));
    EXPECT_TRUE(texts.contains("Sida 1 av 1"));
    EXPECT_FALSE(texts.contains("Att betala"));
}

const char* const Examples[] = {"kundlista", "orders", "layout", "sidor", "fakturor", "artiklar"};

INSTANTIATE_TEST_SUITE_P(Examples, ZReportExamples, ::testing::ValuesIn(Examples));

// Every template under examples/ (those that docs/templates.md shows among them) is run above.
TEST(ZReportExampleList, NamesEveryExample) {
    QStringList listed;
    for (const char* name : Examples)
        listed << QString::fromUtf8(name) + ".ini";
    QStringList found = QDir(SourceDir() + "/examples").entryList({"*.ini"}, QDir::Files);
    listed.sort();
    found.sort();
    EXPECT_EQ(listed.join(u' ').toStdString(), found.join(u' ').toStdString());
}

// Every template that docs/templates.md shows (an indented block with a [General] section) is
// one of the examples, word for word, so that what the page teaches is what the tests run.
TEST(ZReportExampleList, EveryTemplateOfTheDocsIsAnExample) {
    QFile docs(SourceDir() + "/docs/templates.md");
    ASSERT_TRUE(docs.open(QIODevice::ReadOnly));
    QStringList examples;
    const QDir folder(SourceDir() + "/examples");
    for (const QString& name : folder.entryList({"*.ini"}, QDir::Files)) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        examples << QString::fromUtf8(file.readAll());
    }
    QStringList blocks{QString()};
    for (const QString& line : QString::fromUtf8(docs.readAll()).split(u'\n')) {
        if (line.startsWith(u"    ") || (line.isEmpty() && !blocks.last().isEmpty()))
            blocks.last() += line.mid(4) + u'\n';
        else if (!blocks.last().isEmpty())
            blocks << QString();
    }
    int shown = 0;
    for (QString block : blocks) {
        while (block.endsWith(u"\n\n"))
            block.chop(1);
        if (!block.contains(u"\n[General]\n"))
            continue;
        ++shown;
        EXPECT_TRUE(examples.contains(block)) << block.toStdString();
    }
    EXPECT_GE(shown, 2);
}

} // namespace
} // namespace zr::test
