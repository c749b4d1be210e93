#include "ZReportProcess.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zr::test {
namespace {

// A digest of the files of a folder, by name and content.
QByteArray FolderDigest(const QString& path) {
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        digest.addData(name.toUtf8());
        digest.addData(file.readAll());
    }
    return digest.result();
}

// The same report gives the same bytes also under load: many exports at once, each drawing its
// pages on several threads, write identical page sets.
TEST(ZReportSameBytes, ManyExportsAtOnceWriteTheSamePictures) {
    constexpr int runs = 24;
    QTemporaryDir folder;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int run = 0; run < runs; ++run) {
        const QString output = folder.filePath(QStringLiteral("%1/r.png").arg(run));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(output).path()));
        auto& process = processes.emplace_back(std::make_unique<QProcess>());
        process->start(BuildDir() + QStringLiteral("/app/zreport"),
                       {"export", DataPath("app/long.ini"), "-o", output, "--params", "3000"});
    }
    for (const auto& process : processes) {
        ASSERT_TRUE(process->waitForFinished(120000));
        ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    const QByteArray first = FolderDigest(folder.filePath("0"));
    ASSERT_EQ(QDir(folder.filePath("0")).entryList(QDir::Files).size(), 60);
    int differing = 0;
    for (int run = 1; run < runs; ++run)
        differing += FolderDigest(folder.filePath(QString::number(run))) != first;
    EXPECT_EQ(differing, 0) << "of " << runs - 1 << " runs";
}

} // namespace
} // namespace zr::test
