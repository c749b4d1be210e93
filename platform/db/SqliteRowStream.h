#pragma once

#include "BoundStatement.h"
#include "ResultColumn.h"
#include "SqliteResult.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zr {

// Reads one statement's records on a thread of its own, in blocks, while its reader goes
// through the blocks read before; at most MostAhead blocks wait, so the memory stays flat
// however many records there are. Until the read ends, only that thread uses the
// connection: the statement cache settles the stream (Settle) before anything else runs on
// it, and the rest of the records are then read at once and kept for the reader.
class SqliteRowStream {
public:
    static constexpr qsizetype FirstBlock = 64; // the reader waits for the first block only
    static constexpr qsizetype Block = 1024;
    static constexpr std::size_t MostAhead = 32;

    // Runs the statement as ReadSqliteResult does, up to its first record, and raises as it
    // does; the thread then reads the records from there.
    SqliteRowStream(SqliteStatementCache& statements, const QString& statement,
                    const TBoundStatement* bound);
    // Stops reading; the statement is kept for its text again.
    ~SqliteRowStream();
    SqliteRowStream(const SqliteRowStream&) = delete;
    SqliteRowStream& operator=(const SqliteRowStream&) = delete;

    // The result's columns, without values.
    const std::vector<ResultColumn>& Columns() const { return columns_; }
    // The next block of records in place of the block given; false at the end. Raises
    // EDatabaseError with SQLite's message where the read failed, once the blocks before are
    // taken.
    bool Take(std::vector<ResultColumn>& block);
    // Reads the rest of the records, which wait for Take, and gives the connection back.
    void Settle();

private:
    void Read();
    void Finish(); // joins the thread and gives the statement back

    SqliteStatementCache& statements_;
    SqliteRun run_;
    std::vector<ResultColumn> columns_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<ResultColumn>> blocks_;
    bool stopping_ = false;
    bool unbounded_ = false; // settling: read on without waiting for the reader
    bool read_ = false;      // the thread has read its last record
    std::optional<QString> failure_;
    bool finished_ = false; // the statement is given back; the cache is no longer used
    std::thread thread_;
};

} // namespace zr
