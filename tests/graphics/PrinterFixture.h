#pragma once

#include "platform/graphics/TPrinter.h"

#include <gtest/gtest.h>

namespace zr::test {

// Every test starts and ends with no printer chosen, whatever queues this machine has, no file
// target and one copy.
class PrinterFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        TPrinter::Global().SetTarget(nullptr);
        TPrinter::Global().SetPrinterIndex(-1);
        TPrinter::Global().Copies = 1;
        TPrinter::Global().SetPageSelection({});
    }
};

} // namespace zr::test
