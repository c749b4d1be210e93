#pragma once

#include "platform/FormatSettings.h"
#include "platform/db/TADOConnection.h"

#include <gtest/gtest.h>

namespace zr::test {

// A connection to an SQLite database in memory, its values read with a decimal comma,
// dd.MM.yyyy dates and HH:mm:ss times; the format settings are given back after each test.
class SqliteMemoryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = CurrentFormatSettings();
        FormatSettings fs;
        fs.DecimalSeparator = u',';
        fs.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
        fs.LongTimeFormat = QStringLiteral("HH:mm:ss");
        SetCurrentFormatSettings(fs);
        connection_.SetConnectionString(QStringLiteral("Data Source=:memory:"));
        connection_.SetDefaultAccess(TConnectionAccess::ReadWrite); // the tests create tables
    }
    void TearDown() override { SetCurrentFormatSettings(saved_); }

    TADOConnection connection_;

private:
    FormatSettings saved_;
};

} // namespace zr::test
