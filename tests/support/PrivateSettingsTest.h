#pragma once

#include "platform/TRegIniFile.h"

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

private:
    QTemporaryDir config_;
};

} // namespace zr::test
