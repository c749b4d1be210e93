#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <tuple>
#include <unistd.h>

namespace zr::test {
namespace {

// A loopback TCP port: listening (the kernel takes connections, nobody answers them), or, once
// closed, refusing.
class LoopbackPort {
public:
    LoopbackPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(socket_, 64);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackPort() { Close(); }
    void Close() {
        if (socket_ >= 0)
            ::close(socket_);
        socket_ = -1;
    }
    int Port() const { return port_; }
    QString Server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    // Whether a connection waits to be taken.
    bool Contacted() const {
        pollfd waiting{socket_, POLLIN, 0};
        return ::poll(&waiting, 1, 0) == 1;
    }

private:
    int socket_;
    int port_ = 0;
};

// A scheduler that cannot be reached, and one that takes the connection and never answers,
// are named in the error; neither looks like a scheduler without printers.
TEST(ZReportPrint, UnreachableOrSilentSchedulerSaysSo) {
    LoopbackPort closed;
    closed.Close();
    const QString closedServer = closed.Server();
    const LoopbackPort silent;
    const QString silentServer = silent.Server();

    const QString report = DataPath("app/rows.ini");
    const QString unreachable = "Cannot reach the CUPS scheduler at " + closedServer;
    const QString unanswered =
        "The CUPS scheduler at " + silentServer + " did not answer within 1 s";
    const struct {
        QStringList arguments;
        QString server, message;
    } cases[] = {
        {{"printers"}, closedServer, unreachable},
        {{"print", report}, closedServer, unreachable},
        {{"print", report, "--printer", "kontor"}, closedServer, unreachable},
        {{"printers", "--timeout", "1"}, silentServer, unanswered},
        {{"print", report, "--printer", "kontor", "--timeout", "1"}, silentServer, unanswered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ZReportRun run = RunZReport(c.arguments, {}, {"CUPS_SERVER=" + c.server});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(run.Err.startsWith("zreport: " + c.message)) << run.Err.toStdString();
        EXPECT_EQ(run.Out, "");
    }
}

// An export goes to its file without asking the print scheduler anything, so that a scheduler
// that does not answer neither holds it up nor shows in its messages.
TEST(ZReportPrint, ExportAsksTheSchedulerNothing) {
    const LoopbackPort silent;
    const QTemporaryDir dir;
    const ZReportRun run =
        RunZReport({"export", DataPath("app/rows.ini"), "-o", dir.filePath("rows.pdf")}, {},
                   {"CUPS_SERVER=" + silent.Server()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("rows.pdf")));
    EXPECT_FALSE(silent.Contacted());
}

// Queues of their own on the private scheduler, so that pausing one disturbs no other test.
class PrintQueues : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = qEnvironmentVariable("CUPS_SERVER");
        const QString shared = qEnvironmentVariable("ZR_CUPS_QUEUE");
        if (server_.isEmpty() || shared.isEmpty())
            GTEST_SKIP() << "no private CUPS scheduler (run through "
                            "tools/services/run-with-services)";
        // "device for zrpdf: cups-pdf:/..."
        device_ = Cups("lpstat", {"-v", shared}).section(QStringLiteral(": "), 1).trimmed();
        ppd_ = QDir(QStringLiteral("/usr/share/ppd/cups-pdf"))
                   .entryInfoList({QStringLiteral("*.ppd")})
                   .value(0)
                   .filePath();
        ASSERT_FALSE(device_.isEmpty());
        ASSERT_FALSE(ppd_.isEmpty());
    }
    void TearDown() override {
        for (const QString& queue : queues_)
            Cups("lpadmin", {"-x", queue});
    }

    QString Cups(const QString& program, const QStringList& arguments) {
        return RunProgram(program, QStringList{"-h", server_} + arguments);
    }
    // A new queue on the device of the shared one, or on the given device.
    QString Queue(const QString& role, QString device = {}, const QStringList& options = {}) {
        const QString name =
            QStringLiteral("zrtest-%1-%2").arg(QCoreApplication::applicationPid()).arg(role);
        Cups("lpadmin",
             QStringList{"-p", name, "-E", "-v", device.isEmpty() ? device_ : device, "-P", ppd_} +
                 options);
        queues_ << name;
        return name;
    }
    int Jobs(const QString& queue) {
        return int(Cups("lpstat", {"-o", queue}).split(u'\n', Qt::SkipEmptyParts).size());
    }
    ZReportRun Print(const QString& queue, const QStringList& options = {}) {
        return RunZReport(QStringList{"print", DataPath("app/rows.ini"), "--printer", queue} +
                          options);
    }

    QString server_, device_, ppd_;
    QStringList queues_;
};

TEST_F(PrintQueues, PausedQueueWarnsRejectingQueueFails) {
    const ZReportRun printed = Print(Queue("ready"), {"--wait=120"});
    EXPECT_EQ(printed.ExitCode, 0) << printed.Err.toStdString();
    EXPECT_EQ(printed.Err, "");

    const QString paused = Queue("paused");
    Cups("cupsdisable", {"-r", "paper jam", paused});
    const QString warning =
        "zreport: warning: printer \"" + paused + "\" is paused (paper jam): the job waits";
    const ZReportRun waiting = Print(paused);
    EXPECT_EQ(waiting.ExitCode, 0) << waiting.Err.toStdString();
    EXPECT_TRUE(waiting.Err.startsWith(warning)) << waiting.Err.toStdString();
    EXPECT_EQ(Jobs(paused), 1);

    const ZReportRun timedOut = Print(paused, {"--wait=2"});
    EXPECT_EQ(timedOut.ExitCode, 1);
    EXPECT_TRUE(timedOut.Err.contains(QRegularExpression("zreport: job \\d+ on \"" + paused +
                                                         "\" is still pending after 2 s\n$")))
        << timedOut.Err.toStdString();

    const QString rejecting = Queue("rejecting");
    Cups("cupsreject", {"-r", "full tray", rejecting});
    const ZReportRun refused = Print(rejecting);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(refused.Err,
              "zreport: printer \"" + rejecting + "\" is not accepting jobs (full tray)\n");
    EXPECT_EQ(Jobs(rejecting), 0);
}

// The runs of a batch print as a job each, in row order, or together as one job.
TEST_F(PrintQueues, EachRunIsAJobOfItsOwnOrAllAreOne) {
    const QStringList each = {"print", DataPath("app/names.ini"), "--each",
                              "SELECT 'Anna' UNION ALL SELECT 'Bo' UNION ALL SELECT 'Cilla'"};
    for (const auto& [role, options, jobs] :
         {std::tuple{"each", QStringList{"--copies", "2"}, 3},
          std::tuple{"together", QStringList{"--one-job"}, 1}}) {
        SCOPED_TRACE(role);
        const QString queue = Queue(role);
        Cups("cupsdisable", {queue}); // the jobs wait, to be counted
        const ZReportRun run = RunZReport(each + QStringList{"--printer", queue} + options);
        EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        EXPECT_EQ(Jobs(queue), jobs);
    }
}

TEST_F(PrintQueues, WaitEndsWithTheJobsFailure) {
    // A job cancelled while --wait follows it.
    const QString paused = Queue("cancelled");
    Cups("cupsdisable", {paused});
    QProcess waiting;
    QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
    english.insert(QStringLiteral("ZREPORT_LANGUAGE"), QStringLiteral("en"));
    waiting.setProcessEnvironment(english);
    waiting.start(BuildDir() + "/app/zreport",
                  {"print", DataPath("app/rows.ini"), "--printer", paused, "--wait=120"});
    QElapsedTimer timer;
    timer.start();
    while (Jobs(paused) == 0 && timer.elapsed() < 60000)
        QThread::msleep(100);
    Cups("cancel", {"-a", paused});
    ASSERT_TRUE(waiting.waitForFinished(60000));
    EXPECT_EQ(waiting.exitCode(), 1);
    const QString cancelled = QString::fromUtf8(waiting.readAllStandardError());
    EXPECT_TRUE(
        cancelled.contains(QRegularExpression("job \\d+ on \"" + paused + "\" was cancelled")))
        << cancelled.toStdString();

    // A backend that cannot reach its printer: by the queue's error policy the job is aborted,
    // the queue stops, or the job is held for a retry; each ends the wait with CUPS's reason.
    LoopbackPort closed;
    closed.Close();
    const QString nowhere = QStringLiteral("socket://%1/?contimeout=1").arg(closed.Server());
    const struct {
        QString role, policy, ending;
    } cases[] = {
        {"aborting", "abort-job", "was aborted: "},
        // CUPS may stop the queue before or after it takes the job back from the backend.
        {"stopping", "stop-printer", "is (pending|processing), its queue stopped: "},
        {"retrying", "retry-job", "is held: "},
    };
    for (const auto& c : cases) {
        const QString queue = Queue(c.role, nowhere, {"-o", "printer-error-policy=" + c.policy});
        const ZReportRun failed = Print(queue, {"--wait=120"});
        EXPECT_EQ(failed.ExitCode, 1) << c.role.toStdString();
        EXPECT_TRUE(failed.Err.contains(
            QRegularExpression("zreport: job \\d+ on \"" + queue + "\" " + c.ending + ".+")))
            << failed.Err.toStdString();
    }
}

} // namespace
} // namespace zr::test
