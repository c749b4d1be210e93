/*
 * Runs whole print requests, from a template file on disk to what reaches the preview, the message
 * box, the test printer or the progress hook. The fixture sets up a one-row SQLite database and
 * hooks that append to events_ and texts_, which the tests compare with the expected content and
 * order. PrintReportFile lets a failing parameter out as an exception, while PrintReport reports
 * such failures as a message.
 */
#include "print/zrprn.h"

#include "platform/Exception.h"
#include "preview/PrevPrinter.h"
#include "tests/engine/TestPrinter600.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

namespace zr::test {
namespace {

// A request against an SQLite file, with the preview window and the message box replaced by
// recorders of what they were shown, in the order they were shown.
class PrintEntry : public ::testing::Test {
protected:
    void SetUp() override {
        TestPrinter600::Install();
        const QString database = dir_.filePath("report.sqlite");
        {
            // The inner block destroys db and query before removeDatabase, since Qt wants no open
            // handles on a connection being removed. The name must also be gone for
            // DataAccessIsReleasedOnEveryPath, which expects no connections at all.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(database);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec("CREATE TABLE firma (namn TEXT)"));
            ASSERT_TRUE(query.exec("INSERT INTO firma VALUES ('Kelvin AB')"));
        }
        QSqlDatabase::removeDatabase("fixture");
        SetReportConnectionString("Provider=SQLite;Data Source=" + database);
        SetMessageHook([this](const QString& message) { events_ << "message: " + message; });
        TPreviewPrinter::SetPreviewHook([this](TPreviewPrinter& preview) {
            events_ << "preview: " + preview.Title;
            // A preview may have no pages, and only the texts of the first page are kept. texts_
            // grows over several requests, as nothing here clears it.
            if (preview.PageCount() > 0)
                for (const TMetafileOp& op : preview.Pages(0).Ops)
                    if (const auto* text = std::get_if<TTextOp>(&op))
                        texts_.push_back(*text);
            if (throwInPreview_)
                throw std::runtime_error("not an Exception");
        });
    }
    void TearDown() override {
        FreeDataAccess();
        // Both hooks hold this, so they must be replaced before the fixture is destroyed.
        TPreviewPrinter::SetPreviewHook({});
        SetMessageHook({});
    }
    QString Template(const QString& text) {
        // Each call overwrites the same report.ini, so a test has one template at a time. The text
        // reaches the disk when file is destroyed on return, before the caller's request starts.
        QFile file(dir_.filePath("report.ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
        return file.fileName();
    }

    QTemporaryDir dir_;
    QStringList events_;
    std::vector<TTextOp> texts_;
    // Makes the preview hook throw after it has recorded the preview, with a type PrintReport does
    // not turn into a message.
    bool throwInPreview_ = false;
};

TEST_F(PrintEntry, PrintsAPlainTemplateOfPageSections) {
    PrintReportFile(Template("[General]\nTITEL=Firma :PARA1\n"
                             "[mall]\nSELECT namn FROM firma\nTEXT,20,10,12,,0\n"
                             "[newpage]\n\nPAGECOUNT,180,10,8,-20\n"),
                    "lista", 1, true);
    EXPECT_EQ(events_, QStringList({"preview: FIRMA LISTA"}));
    ASSERT_EQ(texts_.size(), 2u);
    EXPECT_EQ(texts_[0].Text, "Kelvin AB");
    // The template's 20 and 10 agree with millimetres at 600 dots per inch: 20 / 25.4 * 600 =
    // 472.4 gives 472, and 10 gives 236.
    EXPECT_EQ(texts_[0].X, 472);
    EXPECT_EQ(texts_[0].Y, 236);
    EXPECT_EQ(texts_[0].Font->Name, "Arial");
    EXPECT_EQ(texts_[0].Font->Size, 12);
    EXPECT_EQ(texts_[1].Text, "Sid: 1");
    EXPECT_EQ(TPrinter::Global().Title, "Test av utskrift");
    EXPECT_EQ(TPrinter::Global().Orientation(), TPrinterOrientation::poPortrait);
}

TEST_F(PrintEntry, ParameterTextSetsParametersOneToNine) {
    // A trailing semicolon changes nothing, an empty value between two semicolons keeps its place,
    // spaces around a value stay, and values after the ninth do no harm. Titles come out in
    // capitals.
    const struct {
        QString params, title, shown;
    } cases[] = {
        {"a;b", ":PARA1-:PARA2", "A-B"},
        {"a;b;", ":PARA1-:PARA2", "A-B"},
        {"a;;c", ":PARA1-:PARA2-:PARA3", "A--C"},
        {" a ;b", "<:PARA1>", "< A >"},
        {"1;2;3;4;5;6;7;8;9;10;11;12", ":PARA9", "9"},
    };
    for (const auto& c : cases) {
        events_.clear();
        PrintReportFile(Template("[General]\nTITEL=" + c.title + "\n"), c.params, 1, true);
        EXPECT_EQ(events_, QStringList({"preview: " + c.shown})) << c.params.toStdString();
    }
    // Two values leave PARA3 unset, which is an error and not an empty text.
    EXPECT_THROW(PrintReportFile(Template("[General]\nTITEL=:PARA3\n"), "a;b", 1, true),
                 EVariantError);
}

TEST_F(PrintEntry, FailuresReachTheUserAfterThePreview) {
    PrintReport(Template("[General]\nTITEL=Lista\n[mall]\n\nTEXT,10,10,10,Mall,0\n"
                         "[HeaderData]\nSELECT :PARA1\n"),
                1, true);
    // The bad SELECT is the seventh line of the whole template, counting the empty one under
    // [mall], so the row in the message is counted from the top of the file.
    EXPECT_EQ(events_, QStringList({"preview: LISTA",
                                    "message: Fel i utskrift: Invalid variant operation: :PARA1 "
                                    "has no value\n  i report.ini, [HeaderData] rad 7: SELECT "
                                    ":PARA1"}));

    const QString missing = dir_.filePath("none.ini");
    for (const QString& path : {missing, dir_.path(), QString()}) {
        events_.clear();
        PrintReport(path, 1, true);
        EXPECT_EQ(events_,
                  QStringList({"message: Fel i utskrift: Kan inte hitta rapporten " + path}));
    }

    // Opening a pipe that has no writer would block, and /dev/zero has no end, so a request that
    // tried to read either would hang the test.
    const QString pipe = dir_.filePath("pipe.ini");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {pipe, QStringLiteral("/dev/zero")}) {
        events_.clear();
        PrintReport(path, 1, true); // returns at once, reading neither
        EXPECT_EQ(events_, QStringList({"message: Fel i utskrift: Cannot open file \"" + path +
                                        "\". Not a regular file"}));
    }

    events_.clear();
    SetReportConnectionString("");
    PrintReport(Template("[mall]\nSELECT 1\n"), 1, true);
    // Asserted, not expected, because the next line indexes the second event.
    ASSERT_EQ(events_.size(), 2);
    EXPECT_TRUE(events_[1].startsWith("message: Fel i utskrift: ")) << events_[1].toStdString();
}

TEST_F(PrintEntry, NoCopiesNoRequest) {
    for (int copies : {0, -1}) {
        // PARA1 gets no value, so a request that went as far as the title would leave a trace. No
        // events means that zero or negative copies stop it earlier.
        PrintReport(Template("[General]\nTITEL=:PARA1\n"), copies, true);
        PrintReportFile(Template("[General]\nTITEL=:PARA1\n"), "", copies, true);
    }
    EXPECT_EQ(events_, QStringList());
}

TEST_F(PrintEntry, PrintsCopiesWithoutPreview) {
    TestPrinter600& printer = TestPrinter600::Install();
    PrintReportFile(Template("[mall]\n\nTEXT,10,10,10,Mall,0\n"), "", 2, false);
    EXPECT_EQ(events_, QStringList());
    EXPECT_EQ(printer.Jobs, 1);
    // The copies are a setting of the single job; the page itself is drawn once.
    EXPECT_EQ(printer.Job.Copies, 2);
    EXPECT_EQ(printer.Pages.size(), 1u);
}

// The progress hook goes with its request only: the next request and any other preview
// printer report nothing to it.
TEST_F(PrintEntry, ProgressReachesTheHookOfItsRequestOnly) {
    const QString report = Template("[mall]\n\nTEXT,10,10,10,Mall,0\n");
    QStringList reported;
    const ProgressHook hook = [&](const RequestProgress& progress) {
        reported << QStringLiteral("%1 %2/%3")
                        .arg(progress.Which)
                        .arg(progress.Page)
                        .arg(progress.Total);
    };
    PrintReportFile(report, "", 1, false, hook);
    // Pages from 1 in both steps, and the total once it is known.
    EXPECT_EQ(reported, QStringList({"0 1/0", "2 0/0", "1 1/1", "3 0/0"}));

    reported.clear();
    PrintReportFile(report, "", 1, true);
    TPreviewPrinter other;
    other.BeginDoc();
    other.EndDoc();
    EXPECT_EQ(reported, QStringList());
    EXPECT_EQ(events_, QStringList({"preview: "}));
}

TEST_F(PrintEntry, DataAccessIsReleasedOnEveryPath) {
    const QString report = Template("[mall]\nSELECT namn FROM firma\nTEXT,20,10,12,,0\n");
    PrintReport(report, 1, true);
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());

    // The exception passes through PrintReport to the caller, and the connection must be gone even
    // then.
    throwInPreview_ = true;
    EXPECT_THROW(PrintReport(report, 1, true), std::runtime_error);
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

} // namespace
} // namespace zr::test
