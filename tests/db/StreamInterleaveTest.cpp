#include "Backends.h"

#include "platform/db/ConnectionGuard.h"
#include "platform/db/RowStream.h"

#include <QStringList>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace zr::test {
namespace {

// A report's row statement read forward while other statements run on the connection, as a
// page section's do on every page.
class StreamInterleave : public BackendTest {
protected:
    QString Rows(int count) const {
        return (IsSqlite() ? QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n "
                                            "+ 1 FROM s WHERE n < %1) SELECT n, 'Kund ' || n "
                                            "FROM s")
                           : QStringLiteral("SELECT n, 'Kund ' || n FROM generate_series(1, %1) n"))
            .arg(count);
    }
};

// The rows are not kept: the statements between them run between the stream's blocks, and the
// stream gives its records in order, none lost, the other statements theirs.
TEST_P(StreamInterleave, StatementsBetweenTheRowsKeepNoRows) {
    connection_.SetDefaultAccess(TConnectionAccess::ReadOnly);
    const TReadingScope reading(&connection_); // as a report's run
    // Many more than the blocks a stream reads ahead (32 of 1,024 on SQLite, of 10,000 on the
    // server), their buffers up to 1.6 times the kept result's.
    const int count = IsSqlite() ? 200000 : 700000;
    // Another text, which the stream's does not repeat.
    const std::size_t whole = OpenQuery(connection_, Rows(count) + " -- kept")->ResultBytes();
    TADOQuery rows;
    rows.SetConnection(&connection_);
    rows.SQL().Add(Rows(count));
    rows.OpenForward();
    int record = 0;
    for (; !rows.Eof(); rows.Next()) {
        ASSERT_EQ(rows.Fields(0).AsString(), QString::number(++record));
        if (record % 20000 != 1)
            continue;
        // A page section's statement again and again, and another each time.
        for (const QString& page :
             {QStringLiteral("SELECT 1 + 1"), QStringLiteral("SELECT %1 + 1").arg(record)}) {
            EXPECT_EQ(OpenQuery(connection_, page)->Fields(0).AsString(),
                      page == u"SELECT 1 + 1" ? QStringLiteral("2") : QString::number(record + 1));
            // Read to its end, the rows after this one would all wait.
            if (record < count / 10) {
                EXPECT_LT(rows.ReadAheadBytes(), whole / count * (count - record))
                    << "record " << record;
            }
        }
    }
    EXPECT_EQ(record, count);
}

INSTANTIATE_TEST_SUITE_P(Backends, StreamInterleave, ::testing::ValuesIn(Backends),
                         [](const auto& info) { return std::string(info.param.Name); });

// A stream of ten blocks of one record, whose reading of the third waits for the test.
struct SlowStream {
    ConnectionGuard guard;
    std::promise<void> inThirdBlock;
    std::promise<void> endThirdBlock;
    std::mutex mutex;
    QStringList order;

    std::unique_ptr<RowStream> Start(bool interleaves) {
        std::vector<ResultColumn> columns;
        columns.emplace_back(QStringLiteral("n"), TFieldType::ftInteger);
        auto read = [this, blocks = 0](std::vector<ResultColumn>& block, qsizetype) mutable {
            block[0].AppendInteger(++blocks);
            if (blocks == 3) {
                inThirdBlock.set_value();
                endThirdBlock.get_future().wait();
                Note(QStringLiteral("third block read"));
            }
            return blocks < 10;
        };
        return std::make_unique<RowStream>(columns, read, nullptr, guard, interleaves);
    }
    void Note(const QString& event) {
        const std::lock_guard lock(mutex);
        order << event;
    }
};

int TakeAll(RowStream& stream) {
    int records = 0;
    std::vector<ResultColumn> block;
    while (stream.Take(block))
        records += int(block[0].Count());
    return records;
}

// The guard taken while the stream reads a block waits for that block only; a stream that
// interleaves then reads on, and one that does not is read to its end first.
TEST(ConnectionGuardTest, TakenWhileAStreamReadsABlock) {
    for (const bool interleaves : {true, false}) {
        SCOPED_TRACE(interleaves);
        SlowStream slow;
        const auto stream = slow.Start(interleaves);
        slow.inThirdBlock.get_future().wait();
        std::thread taker([&] {
            const ConnectionGuard::Taken taken = slow.guard.Take();
            slow.Note(QStringLiteral("taken"));
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the taker waits
        slow.endThirdBlock.set_value();
        taker.join();
        EXPECT_EQ(slow.order, QStringList({"third block read", "taken"}));
        EXPECT_EQ(TakeAll(*stream), 10);
    }
}

} // namespace
} // namespace zr::test
