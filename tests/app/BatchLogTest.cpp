/*
 * Pins the progress line of a batch as a function of runs done, runs in total and seconds passed.
 */
#include "app/BatchLog.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

// In the third row 120 / 2.9 is 41.4 a second; 4880 runs left take 117.9 s, shown as 1:58.
TEST(BatchLog, ProgressTellsTheRateAndTheTimeLeft) {
    const struct {
        int done, total;
        double seconds;
        QString text;
    } cases[] = {
        {0, 50, 0.0, "0 of 50 runs"},
        {10, 50, 2.0, "10 of 50 runs, 5.0 a second, 0:08 left"},
        {120, 5000, 2.9, "120 of 5000 runs, 41.4 a second, 1:58 left"},
        {1, 10000, 1.0, "1 of 10000 runs, 1.0 a second, 2:46:39 left"},
        {50, 50, 4.0, "50 of 50 runs, 12.5 a second, 0:00 left"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BatchLog::ProgressText(c.done, c.total, c.seconds), c.text);
}

} // namespace
} // namespace zr
