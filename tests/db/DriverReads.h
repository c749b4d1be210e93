#pragma once

#include "platform/db/DirectReads.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zr::test {

// The two ways queries are read: through the database's client library on the driver's
// handle, and through Qt's query interface, as where the driver runs on a library of its own.
enum class DriverReads { Direct, QtQuery };

inline const DriverReads BothDriverReads[] = {DriverReads::Direct, DriverReads::QtQuery};

inline void PrintTo(DriverReads reads, std::ostream* os) {
    *os << (reads == DriverReads::Direct ? "Direct" : "QtQuery");
}

inline std::string DriverReadsName(const ::testing::TestParamInfo<DriverReads>& info) {
    return ::testing::PrintToString(info.param);
}

// Connections opened while it lives read their queries in the given way.
class DriverReadsScope {
public:
    explicit DriverReadsScope(DriverReads reads) { SetDirectReads(reads == DriverReads::Direct); }
    ~DriverReadsScope() { SetDirectReads(true); }
    DriverReadsScope(const DriverReadsScope&) = delete;
    DriverReadsScope& operator=(const DriverReadsScope&) = delete;
};

// A test over both ways of reading (instantiated with BothDriverReads, DriverReadsName).
class DriverReadsTest : public ::testing::TestWithParam<DriverReads> {
private:
    DriverReadsScope reads_{GetParam()};
};

} // namespace zr::test
