/*
 * Starts the built zreport program as a child process with the display variables removed and
 * checks that its preview command ends in order with exit code 2 and a readable message.
 */
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Without a display the preview command says so instead of letting Qt abort.
TEST(PreviewCommand, NeedsADisplay) {
    QProcess zreport;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("ZREPORT_LANGUAGE"), QStringLiteral("en"));
    zreport.setProcessEnvironment(environment);
    zreport.start(BuildDir() + QStringLiteral("/app/zreport"),
                  {QStringLiteral("preview"), DataPath(QStringLiteral("app/rows.ini"))});
    ASSERT_TRUE(zreport.waitForFinished(60000));
    // An abort inside Qt would end the process by a signal, which QProcess reports as CrashExit.
    EXPECT_EQ(zreport.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zreport.exitCode(), 2);
    EXPECT_TRUE(QString::fromLocal8Bit(zreport.readAllStandardError())
                    .startsWith(u"zreport: the window needs a display"));
}

} // namespace
} // namespace zr::test
