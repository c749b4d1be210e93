#include "TestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace zr::test {

// The environment's value, else the path the build configured (ctest's gtest discovery passes
// only the first variable of a list-valued ENVIRONMENT property).
static QString FromEnv(const char* name, const char* configured) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString::fromUtf8(configured) : QString::fromLocal8Bit(value);
}

QString DataPath(const QString& name) {
    return FromEnv("ZR_TEST_DATA", ZR_CONFIGURED_TEST_DATA) + u'/' + name;
}
QString BuildDir() {
    return FromEnv("ZR_BUILD_DIR", ZR_CONFIGURED_BUILD_DIR);
}
QString SourceDir() {
    return FromEnv("ZR_SOURCE_DIR", ZR_CONFIGURED_SOURCE_DIR);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

bool HaveProgram(const QString& name) {
    return !QStandardPaths::findExecutable(name).isEmpty();
}

QString RunProgram(const QString& program, const QStringList& args, int* exitCode) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray EncodedImage(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        return {};
    return bytes;
}

} // namespace zr::test

// Every test program runs with an application object, offscreen, so that fonts, images and
// windows work without a display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
