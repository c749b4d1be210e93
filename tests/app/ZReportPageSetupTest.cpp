/*
 * Runs zreport page-setup on a defaults file that is garbage or a FIFO, and checks the warning,
 * the process still running after it and the file left alone. Each row makes its file at the same
 * path in a temporary folder, which the child gets as XDG_CONFIG_HOME. Nobody closes the dialog,
 * so the child is killed before the file is checked.
 */
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zr::test {
namespace {

// zreport page-setup with defaults it cannot read: it says so on standard error, before the
// dialog, and opens the dialog; the file stays as it was.
TEST(ZReportPageSetup, DefaultsThatCannotBeReadAreNamedAndTheDialogOpens) {
    QTemporaryDir config;
    const QString path = config.filePath("zreport/registry.ini");
    ASSERT_TRUE(QDir().mkpath(config.filePath("zreport")));
    // The length is given because the bytes hold NULs: without it the array would end before the
    // first one, after 8 of the 16 bytes.
    const QByteArray garbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const struct {
        const char* name;
        std::function<void()> make;
        QString warning;
    } cases[] = {
        {"binary garbage", [&] { WriteFile(path, garbage); },
         "zreport: Standardinställningarna i \"" + path + "\" kan inte läsas\n"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.toLocal8Bit(), 0600), 0); },
         "zreport: Standardinställningarna i \"" + path +
             "\" kan inte läsas: det är en FIFO (namngiven pipe), inte en fil\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // mkfifo fails on a path that exists, so the file of the row before has to go first.
        QFile::remove(path);
        row.make();
        // Opening a FIFO to read would wait for a writer, so only a regular file is read; an empty
        // value stands for the FIFO row below.
        const QByteArray before = QFileInfo(path).isFile() ? ReadAll(path) : QByteArray();

        QProcess zreport;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ZREPORT_LANGUAGE", "sv"); // the messages below are the Swedish ones
        environment.remove("XDG_RUNTIME_DIR");
        zreport.setProcessEnvironment(environment);
        zreport.setReadChannel(QProcess::StandardError);
        zreport.start(BuildDir() + QStringLiteral("/app/zreport"), {QStringLiteral("page-setup")});
        QString warning;
        while (!warning.endsWith(u'\n') && zreport.waitForReadyRead(60000))
            warning += QString::fromLocal8Bit(zreport.readAllStandardError());
        EXPECT_EQ(warning, row.warning);
        EXPECT_FALSE(zreport.waitForFinished(500)); // the dialog is open
        zreport.kill();
        zreport.waitForFinished();
        if (!before.isEmpty())
            EXPECT_EQ(ReadAll(path), before);
        else
            EXPECT_FALSE(QFileInfo(path).isFile());
    }
}

} // namespace
} // namespace zr::test
