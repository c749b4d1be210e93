/*
 * Checks what preview and print do when the CUPS scheduler cannot be reached or has no queue, and
 * that a queue added later is picked up. The preview tests point this process at a server with
 * UseScheduler, then Preview runs a report while timer callbacks, set up beforehand, operate the
 * modal windows and collect what they show. These tests share the global TPrinter and the CUPS
 * server setting, which TearDown puts back. The last test runs zreport as a child process instead.
 */
#include "PreviewFormFixture.h"
#include "platform/graphics/FileTarget.h"
#include "print/zrprn.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zr::test {
namespace {

// A loopback port where nothing listens.
QString DeadServer() {
    // Binding to port 0 lets the kernel pick a free port, and getsockname reads it back. Once the
    // socket is closed, a connection to that port is refused.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return QStringLiteral("127.0.0.1:%1").arg(ntohs(address.sin_port));
}

// A private CUPS scheduler without any queue, for the length of a test.
class SchedulerWithoutQueues {
public:
    // Any failure leaves server_ empty, which the tests check before use. For a line NAME=value,
    // section takes everything after the first equals sign.
    SchedulerWithoutQueues() {
        if (!folder_.isValid())
            return;
        if (RunScript(QStringLiteral("start")) != 0)
            return;
        QFile env(folder_.filePath(QStringLiteral("cups.env")));
        if (env.open(QIODevice::ReadOnly))
            server_ = QString::fromUtf8(env.readAll()).trimmed().section(u'=', 1);
    }
    // Runs even after a failed start. folder_ is removed only after this body, so the script still
    // has its folder.
    ~SchedulerWithoutQueues() { RunScript(QStringLiteral("stop")); }
    QString Server() const { return server_; }

private:
    // Returns -1 when the script does not start, crashes or runs over 60 seconds, which counts as
    // failure like any other nonzero code.
    int RunScript(const QString& step) {
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZR_SERVICES_DIR"), folder_.path());
        environment.insert(QStringLiteral("ZR_CUPS_NO_QUEUE"), QStringLiteral("1"));
        script.setProcessEnvironment(environment);
        script.start(SourceDir() + QStringLiteral("/tools/services/cups.sh"), {step});
        return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit
                   ? script.exitCode()
                   : -1;
    }
    QTemporaryDir folder_;
    QString server_;
};

// What a preview run through the print entry showed.
struct Shown {
    bool Opened = false;
    TDeviceMetrics Device;
    QString Hint;
    QString SetupMessage;
};

// The preview of the print entry on a machine whose print scheduler is the given one.
class PreviewWithoutPrinter : public PreviewFormTest {
protected:
    void SetUp() override {
        PreviewFormTest::SetUp();
        TPreviewForm::Install();
        SetReportConnectionString(QStringLiteral("Provider=SQLite;Data Source=:memory:"));
    }
    // The scheduler, paper and hook are process-wide, so leftovers would reach the tests that run
    // later.
    void TearDown() override {
        UseScheduler({});
        TPrinter::Global().VirtualPaper = PaperSetup();
        TPreviewPrinter::SetPreviewHook(nullptr);
        PreviewFormTest::TearDown();
    }
    // Empty: the one CUPS_SERVER names.
    static void UseScheduler(const QString& server) {
        cupsSetServer(server.isEmpty() ? nullptr : server.toUtf8().constData());
        TPrinter::Global().SetPrinterIndex(-1);
        TPrinter::Global().SetTarget(nullptr); // no choice made: the default queue, if any
        TPrinter::Global().Refresh();
    }
    // Runs the template with preview, trying printer setup (which, without a printer, only
    // says so); act runs on the window, which is closed afterwards.
    static Shown Preview(const QString& name, bool trySetup = true,
                         std::function<void(TPreviewForm&)> act = {}) {
        // Shared with the timer callbacks, which can still be pending if PrintReport returns
        // without a window.
        auto shown = std::make_shared<Shown>();
        // Has to be set up before PrintReport, which does not return while the window is open.
        // Returning false means another try 20 ms later, up to about 5 seconds (250 tries).
        WhenModal([shown, trySetup, act](QWidget* modal) {
            auto* form = qobject_cast<TPreviewForm*>(modal);
            if (!form || !form->isVisible())
                return false;
            shown->Opened = true;
            const TPreviewPrinter& printer = *form->PreviewPrinter;
            shown->Device = {printer.PixelsPerInchX(), printer.PixelsPerInchY(),
                             printer.PageWidth(), printer.PageHeight()};
            // What the hint panel says while no control has a hint.
            QStatusTipEvent noHint{QString()};
            QApplication::sendEvent(form, &noHint);
            shown->Hint = form->StatusText(2);
            if (trySetup) {
                // Also set up before the click, which only comes back once the message box is
                // closed. The first tries may still find the preview window on top and are turned
                // away.
                WhenModal([shown](QWidget* box) {
                    auto* message = qobject_cast<QMessageBox*>(box);
                    if (!message)
                        return false;
                    shown->SetupMessage = message->text();
                    message->accept();
                    return true;
                });
                QTest::mouseClick(form->PrintSetupBut, Qt::LeftButton);
            }
            if (act)
                act(*form);
            form->CloseBut->click();
            return true;
        });
        PrintReport(DataPath(name), 1, true);
        return *shown;
    }
};

// Nobody can be asked for printers, or nobody has one: the preview shows the pages as an
// export lays them out (A4 or the chosen paper, 600 dpi) and says that there is no printer.
TEST_F(PreviewWithoutPrinter, LaysThePagesOutForTheVirtualPrinter) {
    std::vector<std::string> messages;
    SetMessageHook([&](const QString& message) { messages.push_back(message.toStdString()); });
    const SchedulerWithoutQueues empty;
    const struct {
        const char* what;
        QString server;
        QPageSize paper;
        // Pixels per inch across and down, then page width and height. A4 gives 210 / 25.4 * 600 =
        // 4960.6, rounded to 4961, and 297 / 25.4 * 600 = 7015.7, rounded to 7016; Letter gives
        // 8.5 * 600 = 5100 and 11 * 600 = 6600.
        TDeviceMetrics device;
        QString hint;
    } cases[] = {
        {"nothing listens",
         DeadServer(),
         QPageSize(QPageSize::A4),
         {600, 600, 4961, 7016},
         "Ingen skrivare: sidorna visas för A4"},
        {"nothing listens, Letter",
         DeadServer(),
         QPageSize(QPageSize::Letter),
         {600, 600, 5100, 6600},
         "Ingen skrivare: sidorna visas för Letter"},
        {"a scheduler without queues",
         empty.Server(),
         QPageSize(QPageSize::A4),
         {600, 600, 4961, 7016},
         "Ingen skrivare: sidorna visas för A4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty name would make UseScheduler fall back to the default scheduler, so the case is
        // reported as failed and left out.
        if (c.server.isEmpty()) {
            ADD_FAILURE() << "no private scheduler without queues (cupsd and cups-pdf)";
            continue;
        }
        UseScheduler(c.server);
        // Set in each round, or Letter would carry over to the third case.
        TPrinter::Global().VirtualPaper.Size = c.paper;
        const Shown shown = Preview(QStringLiteral("app/rows.ini"));
        EXPECT_TRUE(shown.Opened);
        EXPECT_EQ(shown.Device, c.device);
        EXPECT_EQ(shown.Hint, c.hint);
        EXPECT_EQ(shown.SetupMessage, "Ingen skrivare hittades");
    }
    // front() is reached only when the check fails, thus when there is a message.
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The hook refers to the local messages and must go before they do.
    SetMessageHook({});
}

// A printer installed while the program runs is the next request's.
TEST_F(PreviewWithoutPrinter, APrinterInstalledLaterIsUsedByTheNextRequest) {
    const SchedulerWithoutQueues scheduler;
    ASSERT_FALSE(scheduler.Server().isEmpty()) << "no private scheduler without queues";
    UseScheduler(scheduler.Server());
    EXPECT_EQ(Preview(QStringLiteral("app/rows.ini")).Hint, "Ingen skrivare: sidorna visas för A4");

    // An empty or absent folder gives a default QFileInfo, whose empty path the assertion below
    // catches.
    const QString ppd = QDir(QStringLiteral("/usr/share/ppd/cups-pdf"))
                            .entryInfoList({QStringLiteral("*.ppd")})
                            .value(0)
                            .filePath();
    ASSERT_FALSE(ppd.isEmpty());
    const QString server = scheduler.Server();
    // -E after -p enables the queue and lets it accept jobs; before -p it would ask for
    // encryption.
    RunProgram(QStringLiteral("lpadmin"), {"-h", server, "-p", "zrlater", "-E", "-v",
                                           "ipp://127.0.0.1:1/ipp/print", "-P", ppd});
    RunProgram(QStringLiteral("lpadmin"), {"-h", server, "-d", "zrlater"});
    // With a printer present, the setup button would not bring the message box that the callback
    // waits for.
    const Shown shown = Preview(QStringLiteral("app/rows.ini"), false);
    EXPECT_TRUE(shown.Opened);
    EXPECT_EQ(shown.Hint, "");
    const TPrinter& printer = TPrinter::Global();
    EXPECT_EQ(printer.Printers().value(printer.PrinterIndex()), "zrlater");
}

// Printing without a printer offers a PDF file, on the virtual printer's paper; the file is
// that print's only.
TEST_F(PreviewWithoutPrinter, PrintsToAPdfFile) {
    if (!HaveProgram(QStringLiteral("pdfinfo")))
        GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    UseScheduler(DeadServer());
    auto offered = std::make_shared<QString>();
    Preview(QStringLiteral("app/rows.ini"), true, [pdf, offered](TPreviewForm& form) {
        WhenModal([pdf, offered](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
            // Tries again until the dialog stands on top and has filled in a file name.
            if (!dialog || !name || name->text().isEmpty())
                return false;
            *offered = QFileInfo(name->text()).fileName();
            // The suggestion is kept above before it is overwritten.
            name->setText(pdf);
            dialog->accept();
            return true;
        });
        QTest::mouseClick(form.PrintBut, Qt::LeftButton);
    });
    EXPECT_EQ(*offered, "rows.pdf");
    const QString info = RunProgram(QStringLiteral("pdfinfo"), {pdf});
    // The line end in the pattern keeps a count such as 20 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_EQ(TPrinter::Global().Target(), nullptr);
}

// Printing at once still needs a printer: without one the command says why and fails.
TEST(PrintWithoutPrinter, FailsWithExitStatus1) {
    const SchedulerWithoutQueues empty;
    ASSERT_FALSE(empty.Server().isEmpty()) << "no private scheduler without queues";
    const struct {
        QString server;
        QString message;
    } cases[] = {
        {DeadServer(), QStringLiteral("zreport: Cannot reach the CUPS scheduler at ")},
        {empty.Server(), QStringLiteral("Print error: There is no default printer currently "
                                        "selected")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server.toStdString());
        QProcess zreport;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child process has its own CUPS settings, so the server goes into its environment
        // instead of through cupsSetServer. English is fixed because the messages are compared as
        // text.
        environment.insert(QStringLiteral("CUPS_SERVER"), c.server);
        environment.insert(QStringLiteral("ZREPORT_LANGUAGE"), QStringLiteral("en"));
        zreport.setProcessEnvironment(environment);
        zreport.start(BuildDir() + QStringLiteral("/app/zreport"),
                      {QStringLiteral("print"), DataPath(QStringLiteral("app/rows.ini"))});
        ASSERT_TRUE(zreport.waitForFinished(60000));
        EXPECT_EQ(zreport.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(zreport.readAllStandardError());
        EXPECT_TRUE(said.startsWith(c.message)) << said.toStdString();
    }
}

} // namespace
} // namespace zr::test
