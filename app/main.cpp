#include "CommandLine.h"
#include "RunCommand.h"
#include "UsageError.h"

#include "../preview/ui/PageSetupDlg.h"
#include "../print/zrprn.h"

#include <QApplication>
#include <cstdio>

namespace {

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Qt warns at start-up when XDG_RUNTIME_DIR is not set (a cron job, a service, ssh without a
// session); it uses a folder of its own then, and the warning means nothing to the user.
QtMessageHandler QtDefaultHandler = nullptr;

void QuietStartUp(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(u"QStandardPaths: ") &&
        (message.contains(u"XDG_RUNTIME_DIR") || message.contains(u"runtime directory")))
        return;
    QtDefaultHandler(type, context, message);
}

int UsageFailure(const zr::UsageError& error) {
    std::fprintf(stderr, "zreport: %s\n%sTry 'zreport --help'.\n",
                 error.Message().toLocal8Bit().constData(),
                 zr::CommandLine::UsageLines().toLocal8Bit().constData());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QtDefaultHandler = qInstallMessageHandler(QuietStartUp);
    try {
        const zr::CommandLine line = zr::CommandLine::Parse(Arguments(argc, argv));
        // The windows need a display; the other commands run without one.
        const bool opensWindow =
            line.Which == zr::Command::MainWindow || line.Which == zr::Command::PageSetup;
        if (!opensWindow && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        zr::TPageSetupForm::InstallLoadedHook();
        zr::SetMessageHook([](const QString& message) {
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        });
        return zr::RunCommand(line);
    } catch (const zr::UsageError& error) {
        return UsageFailure(error);
    } catch (const zr::Exception& error) {
        std::fprintf(stderr, "zreport: %s\n", error.Message().toLocal8Bit().constData());
        return 1;
    }
}
