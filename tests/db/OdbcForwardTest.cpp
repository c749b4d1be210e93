#include "Backends.h"

#include "platform/Exception.h"
#include "platform/db/TADOQuery.h"

#include <gtest/gtest.h>

namespace zr::test {
namespace {

// A query read forward through ODBC on its own connection handle, block by block.
class OdbcForward : public OdbcServerTest {
protected:
    std::unique_ptr<TADOQuery> Forward(const char* sql) {
        auto query = std::make_unique<TADOQuery>();
        query->SetConnection(&connection_);
        query->SQL().Add(QString::fromUtf8(sql));
        query->OpenForward();
        return query;
    }

    // The first field of the next records, at most `most` of them.
    static QStringList Take(TADOQuery& query, int most = 1'000'000) {
        QStringList texts;
        for (int i = 0; i < most && !query.Eof(); ++i, query.Next())
            texts << query.Fields(0).AsString();
        return texts;
    }

    static QStringList Numbers(int from, int to) {
        QStringList numbers;
        for (int n = from; n <= to; ++n)
            numbers << QString::number(n);
        return numbers;
    }
};

// Across the small first fetch and the blocks after it, with another query halfway, which
// reads the rest first and leaves it to the forward query.
TEST_F(OdbcForward, GivesEveryRecordWithAnotherQueryHalfway) {
    const auto forward = Forward("SELECT n FROM generate_series(1, 3000) n");
    EXPECT_THROW(forward->RecordCount(), EDatabaseError);
    EXPECT_EQ(Take(*forward, 1500), Numbers(1, 1500));
    EXPECT_EQ(Take(*OpenQuery(connection_, QStringLiteral("SELECT 'mitt i'"))),
              QStringList{"mitt i"});
    EXPECT_EQ(Take(*forward), Numbers(1501, 3000));
    EXPECT_TRUE(forward->Eof());
}

// psqlODBC reads a whole result as the statement runs, so a record that fails fails the open,
// as it does with Open; the connection reads on after it, and after a forward query closed
// halfway.
TEST_F(OdbcForward, AFailureFailsTheOpen) {
    EXPECT_THROW(Forward("SELECT 10 / (n - 2000) FROM generate_series(1, 3000) n"), EDatabaseError);
    const auto closed = Forward("SELECT n FROM generate_series(1, 3000) n");
    EXPECT_EQ(Take(*closed, 10), Numbers(1, 10));
    closed->Close();
    EXPECT_EQ(Take(*Forward("SELECT n FROM generate_series(1, 20) n")), Numbers(1, 20));
}

} // namespace
} // namespace zr::test
