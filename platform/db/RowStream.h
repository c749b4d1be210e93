#pragma once

#include "ConnectionGuard.h"
#include "ResultColumn.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zr {

// Reads one query's records on a thread of its own, in blocks, while its reader goes through
// the blocks read before; at most MostAhead blocks wait, so the memory stays flat however many
// records there are. The thread takes the connection's guard for each block it reads, so that
// other statements run between the blocks; where the backend cannot interleave them, whatever
// else takes the guard settles the stream first (Settle), and the rest of the records are then
// read at once and kept for the reader.
class RowStream {
public:
    static constexpr qsizetype FirstBlock = 64; // the reader waits for the first block only
    static constexpr qsizetype Block = 1024;
    static constexpr qsizetype Slice = 128; // read with the connection's guard taken
    static constexpr std::size_t MostAhead = 32;
    // Appends records to a block made from the columns, at most `most` where the records do
    // not come in blocks of their own; whether more are to come. Raises EDatabaseError where
    // a record fails to read, the records before it appended.
    using ReadBlock = std::function<bool(std::vector<ResultColumn>& block, qsizetype most)>;
    // Gives the connection back once the thread has ended, on the reader's thread, the guard
    // taken; failed tells whether the read ended in a failure.
    using End = std::function<void(bool failed)>;

    // Starts the thread, which reads on the connection of the guard; interleaves: whether other
    // statements may run on it while the stream is open. A failure before the first
    // record is raised by the first Take, as a query's failure at its open; a later one once
    // the records before it are taken.
    RowStream(std::vector<ResultColumn> columns, ReadBlock read, End end, ConnectionGuard& guard,
              bool interleaves);
    // A stream of a result read already, given as one block (none where it has no records),
    // and the failure, when given, that the read ended in, raised once the block is taken.
    explicit RowStream(std::vector<ResultColumn> result, std::exception_ptr failure = nullptr);
    // Stops reading and ends.
    ~RowStream();
    RowStream(const RowStream&) = delete;
    RowStream& operator=(const RowStream&) = delete;

    bool Interleaves() const { return interleaves_; }
    // The result's columns, without values.
    const std::vector<ResultColumn>& Columns() const { return columns_; }
    // The next block of records in place of the block given; false at the end. Raises the
    // read's failure once the blocks before are taken.
    bool Take(std::vector<ResultColumn>& block);
    // Reads the rest of the records, which wait for Take, and ends.
    void Settle();
    // The memory the blocks waiting for Take take.
    std::size_t WaitingBytes();

private:
    void Read();
    void Finish(); // joins the thread and ends

    std::vector<ResultColumn> columns_;
    ReadBlock read_;
    End end_;
    ConnectionGuard* guard_ = nullptr;
    bool interleaves_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<ResultColumn>> blocks_;
    bool stopping_ = false;
    bool unbounded_ = false; // settling: read on without waiting for the reader
    bool readAll_ = true;    // the thread has read its last record (none to read: true)
    std::exception_ptr failure_;
    bool finished_ = false; // ended: the connection is no longer used
    std::thread thread_;
};

} // namespace zr
