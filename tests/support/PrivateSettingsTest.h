#pragma once

#include "platform/TRegIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zr::test {

// Every test keeps the user's settings (TRegIniFile) in a folder of its own.
class PrivateSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }
    QString ConfigFolder() const { return config_.path(); }
    // The settings file, as Qt reads it.
    static std::unique_ptr<QSettings> Stored() {
        return std::make_unique<QSettings>(TRegIniFile::IniFilePath(), QSettings::IniFormat);
    }
    // The settings file of the bytes given, its folder made.
    static void WriteStore(const QByteArray& bytes) {
        const QString path = TRegIniFile::IniFilePath();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

private:
    QTemporaryDir config_;
};

} // namespace zr::test
