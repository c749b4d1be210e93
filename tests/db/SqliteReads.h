#pragma once

#include "platform/db/SqliteConnection.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zr::test {

// The two ways SQLite queries are read: through SQLite's own interface on the driver's
// handle, and through Qt's query interface, as where the driver has an SQLite of its own.
enum class SqliteReads { Direct, QtQuery };

inline const SqliteReads BothSqliteReads[] = {SqliteReads::Direct, SqliteReads::QtQuery};

inline void PrintTo(SqliteReads reads, std::ostream* os) {
    *os << (reads == SqliteReads::Direct ? "Direct" : "QtQuery");
}

inline std::string SqliteReadsName(const ::testing::TestParamInfo<SqliteReads>& info) {
    return ::testing::PrintToString(info.param);
}

// SQLite connections opened while it lives read their queries in the given way.
class SqliteReadsScope {
public:
    explicit SqliteReadsScope(SqliteReads reads) {
        SetSqliteDirectReads(reads == SqliteReads::Direct);
    }
    ~SqliteReadsScope() { SetSqliteDirectReads(true); }
    SqliteReadsScope(const SqliteReadsScope&) = delete;
    SqliteReadsScope& operator=(const SqliteReadsScope&) = delete;
};

// A test over both ways of reading (instantiated with BothSqliteReads, SqliteReadsName).
class SqliteReadsTest : public ::testing::TestWithParam<SqliteReads> {
private:
    SqliteReadsScope reads_{GetParam()};
};

} // namespace zr::test
