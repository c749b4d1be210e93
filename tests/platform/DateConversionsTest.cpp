/*
 * Checks dates kept as a day count: the whole part counts days from 1899-12-30 and the fraction is
 * the time of day. Tables pair texts with their numbers, or with no value where the text must be
 * refused, and run under the ISO settings; German ones confirm that the format is taken from the
 * settings. The last test converts to and from QDateTime, where the wall clock has to survive.
 */
#include "platform/Exception.h"
#include "platform/SysUtils.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <optional>

using namespace zr;

namespace {

FormatSettings German() {
    FormatSettings fs;
    fs.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    return fs;
}

const FormatSettings Iso; // yyyy-MM-dd HH:mm:ss

} // namespace

TEST(DateReading, TakesTheShortDateFormatAndNothingElse) {
    struct Row {
        const char* text;
        std::optional<double> value;
    };
    // Reading is strict: missing leading zeros, a space at either end or a time after the date
    // make it fail, and so does 29 February in 2023, which is no leap year.
    const Row rows[] = {
        {"1899-12-30", 0},
        {"1900-01-01", 2},
        {"2024-02-29", 45351},
        {"1899-12-29", -1},
        {"2023-02-29", std::nullopt},
        {"2024-1-5", std::nullopt},
        {"05.01.2024", std::nullopt},
        {" 2024-01-05", std::nullopt},
        {"2024-01-05 ", std::nullopt},
        {"2024-01-05 12:00:00", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // No row expects -777, so a read that reports success without setting the value is caught,
        // even in the row whose value is 0.
        TDateTime value = -777;
        EXPECT_EQ(TryStrToDate(QString::fromUtf8(row.text), value, Iso), row.value.has_value());
        if (row.value) {
            EXPECT_EQ(value, *row.value);
        }
    }
    EXPECT_EQ(StrToDate(QStringLiteral("29.02.2024"), German()), 45351);
    try {
        StrToDate(QStringLiteral("2024-13-01"), Iso);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'2024-13-01' is not a valid date"));
    }
}

TEST(DateTimeReading, TakesADateATimeOrBoth) {
    struct Row {
        const char* text;
        std::optional<double> value;
    };
    // Before day 0 the time is added away from zero: 06:00 on 1899-12-29 is day -1 and a quarter,
    // so -1.25 and not -0.75. A time alone falls on day 0, so 18:00 is 0.75.
    const Row rows[] = {
        {"2024-02-29", 45351},
        {"2024-02-29 12:00:00", 45351.5},
        {"2024-02-29 06:00", 45351.25},
        {"18:00:00", 0.75},
        {"1899-12-29 06:00:00", -1.25},
        {"2024-02-29 25:00:00", std::nullopt},
        {"2024-02-29T12:00:00", std::nullopt},
        {"2024-02-29  12:00:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        TDateTime value = -777;
        EXPECT_EQ(TryStrToDateTime(QString::fromUtf8(row.text), value, Iso), row.value.has_value());
        if (row.value) {
            EXPECT_DOUBLE_EQ(value, *row.value);
        }
    }
    EXPECT_THROW(StrToDateTime(QStringLiteral("x"), Iso), EConvertError);
}

TEST(DateWriting, LeavesOutTheTimeAtExactlyMidnight) {
    struct Row {
        double value;
        const char* date;
        const char* dateTime;
    };
    // 1.0 / 86400 is one second, the smallest step the text shows.
    const Row rows[] = {
        {45351, "2024-02-29", "2024-02-29"},
        {45351.5, "2024-02-29", "2024-02-29 12:00:00"},
        {45351.25 + 1.0 / 86400, "2024-02-29", "2024-02-29 06:00:01"},
        {-1.25, "1899-12-29", "1899-12-29 06:00:00"},
        {0, "1899-12-30", "1899-12-30"},
        {45351.9999999999, "2024-03-01", "2024-03-01"}, // rounds up to the next midnight
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dateTime);
        EXPECT_EQ(DateToStr(row.value, Iso), QString::fromUtf8(row.date));
        EXPECT_EQ(DateTimeToStr(row.value, Iso), QString::fromUtf8(row.dateTime));
    }
    EXPECT_EQ(DateToStr(45351, German()), QStringLiteral("29.02.2024"));
    // Values outside the range of dates, and NaN, must raise the error in both functions instead
    // of giving some date.
    for (double bad : {1e300, -1e10, std::nan("")}) {
        EXPECT_THROW(DateToStr(bad, Iso), EConvertError) << bad;
        EXPECT_THROW(DateTimeToStr(bad, Iso), EConvertError) << bad;
    }
}

TEST(DateWriting, QDateTimeRoundTripKeepsTheWallClock) {
    const QDateTime local(QDate(2024, 3, 31), QTime(2, 30)); // a daylight-saving gap in Europe
    // 45382 is 31 days after 45351, and 02:30 is 2.5 / 24 of a day. Converting by way of UTC could
    // shift a time in the gap, so date and time have to be taken as they read.
    const TDateTime value = ToDateTime(local);
    EXPECT_DOUBLE_EQ(value, 45382 + 2.5 / 24);
    EXPECT_EQ(FromDateTime(value).date(), QDate(2024, 3, 31));
    EXPECT_EQ(FromDateTime(value).time(), QTime(2, 30));
    // Out of range gives an invalid QDateTime here, not an exception as in DateToStr.
    EXPECT_FALSE(FromDateTime(1e300).isValid());
    // The two clock readings are not simultaneous, so they may differ by up to a second.
    EXPECT_NEAR(Now(), ToDateTime(QDateTime::currentDateTime()), 1.0 / 86400);
}
