#include "CommandLine.h"
#include "Complain.h"
#include "DesktopIdentity.h"
#include "RunCommand.h"
#include "UsageError.h"

#include "../platform/StopSignals.h"
#include "../platform/Translations.h"
#include "../platform/db/ServerNotices.h"
#include "../preview/ui/PageSetupDlg.h"
#include "../preview/ui/PrevForm.h"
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
    std::fprintf(stderr, "zreport: %s\n%s%s\n", error.Message().toLocal8Bit().constData(),
                 zr::CommandLine::UsageLines().toLocal8Bit().constData(),
                 zr::CommandLine::tr("Try 'zreport --help'.").toLocal8Bit().constData());
    return 2;
}

// Whether a window can be shown: on X11 and Wayland desktops Qt aborts without a display.
bool HaveDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char** argv) {
    zr::StopSignals::Install(); // before any thread, so that every thread has the handlers
    QtDefaultHandler = qInstallMessageHandler(QuietStartUp);
    const QStringList arguments = Arguments(argc, argv);
    // The command chooses the platform before the application object exists; the line is
    // read again once the translations are installed, for its messages.
    bool window = false;
    try {
        const zr::CommandLine line = zr::CommandLine::Parse(arguments);
        // Only the window commands need a display.
        window = line.Which == zr::Command::MainWindow || line.Which == zr::Command::Preview ||
                 line.Which == zr::Command::PageSetup;
    } catch (const zr::Exception&) {
    }
    const bool display = HaveDisplay();
    if ((!window || !display) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const zr::Translations translations(zr::ProgramLanguage());
    try {
        const zr::CommandLine line = zr::CommandLine::Parse(arguments);
        zr::SetServerNoticesShown(line.Verbose);
        if (!line.Batch.Worker) // the batch that started it has warned
            for (const QString& warning : line.Warnings)
                zr::Complain(warning);
        if (window && !display) {
            zr::Complain(zr::CommandLine::tr("the window needs a display (DISPLAY is not set); "
                                             "use zreport export or zreport print"));
            return 2;
        }
        if (window)
            zr::SetDesktopIdentity();
        zr::TPreviewForm::Install();
        zr::TPageSetupForm::InstallLoadedHook();
        zr::SetMessageHook([](const QString& message) {
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        });
        return zr::RunCommand(line);
    } catch (const zr::UsageError& error) {
        return UsageFailure(error);
    } catch (const zr::Exception& error) {
        zr::Complain(error.Message());
        return 1;
    }
}
