#include "Backends.h"
#include "DriverReads.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zr::test {
namespace {

// Two connections to one SQLite file in WAL mode, where a writer need not wait for readers.
class ReadingScope : public DriverReadsTest {
protected:
    void SetUp() override {
        const QString file = dir_.filePath(QStringLiteral("held.sqlite"));
        QFile(file).open(QIODevice::WriteOnly);
        for (TADOConnection* connection : {&reader_, &writer_}) {
            connection->SetConnectionString(QStringLiteral("Data Source=\"%1\"").arg(file));
            connection->SetDefaultAccess(TConnectionAccess::ReadWrite);
        }
        Execute(writer_, QStringLiteral("PRAGMA journal_mode=WAL"));
        Execute(writer_, QStringLiteral("CREATE TABLE t (k INTEGER)"));
        Execute(writer_, QStringLiteral("INSERT INTO t VALUES (1)"));
    }

    static int Count(TADOConnection& connection) {
        return int(
            OpenQuery(connection, QStringLiteral("SELECT count(*) FROM t"))->Fields(0).AsFloat());
    }

    QTemporaryDir dir_;
    TADOConnection reader_, writer_;
};

TEST_P(ReadingScope, QueriesReadOneStateOfTheFile) {
    {
        const TReadingScope reading(&reader_); // before the connection opens
        EXPECT_EQ(Count(reader_), 1);
        Execute(reader_, QStringLiteral("INSERT INTO t VALUES (2)")); // commits at once
        EXPECT_EQ(Count(writer_), 2);
        Execute(writer_, QStringLiteral("INSERT INTO t VALUES (3)"));
        EXPECT_EQ(Count(reader_), 2);
    }
    EXPECT_EQ(Count(reader_), 3);
}

TEST_P(ReadingScope, NestedScopesAndAReopenedConnection) {
    {
        const TReadingScope outer(&reader_);
        {
            const TReadingScope inner(&reader_);
            EXPECT_EQ(Count(reader_), 1);
        }
        Execute(writer_, QStringLiteral("INSERT INTO t VALUES (2)"));
        EXPECT_EQ(Count(reader_), 1); // the outer scope still holds
        reader_.Close();
        EXPECT_EQ(Count(reader_), 2); // reopened within the scope: held again
        Execute(writer_, QStringLiteral("INSERT INTO t VALUES (3)"));
        EXPECT_EQ(Count(reader_), 2);
    }
    EXPECT_EQ(Count(reader_), 3);
    const TReadingScope none(nullptr); // a job without a connection
}

INSTANTIATE_TEST_SUITE_P(DriverReads, ReadingScope, ::testing::ValuesIn(BothDriverReads),
                         DriverReadsName);

} // namespace
} // namespace zr::test
