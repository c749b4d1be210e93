/*
 * Passes a query's records from a reading thread to the caller through a queue of blocks. Read
 * fills a block under the connection's guard, then queues it under mutex_; Take removes blocks in
 * the same order. The condition variable wakes either side: the caller when a block or the end
 * arrives, the thread when there is room or it must stop. Take at the end, Settle and the
 * destructor all close the stream through Finish.
 */
#include "RowStream.h"

#include <algorithm>
#include <utility>

namespace zr {

RowStream::RowStream(std::vector<ResultColumn> columns, ReadBlock read, End end,
                     ConnectionGuard& guard, bool interleaves)
    : columns_(std::move(columns)), read_(std::move(read)), end_(std::move(end)), guard_(&guard),
      interleaves_(interleaves), readAll_(false) {
    guard.stream_ = this; // the reader settled any stream before

    thread_ = std::thread([this] { Read(); });
}

// Without a guard or thread, readAll_ keeps its default true, so Take does not wait and Finish has
// no connection to give back.
RowStream::RowStream(std::vector<ResultColumn> result, std::exception_ptr failure)
    : failure_(std::move(failure)) {
    for (const ResultColumn& column : result)
        columns_.emplace_back(column.Name(), column.Type());
    if (!result.empty() && result.front().Count() > 0)
        blocks_.push_back(std::move(result));
}

RowStream::~RowStream() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    Finish();
}

namespace {

qsizetype RecordsOf(const std::vector<ResultColumn>& block) {
    return block.empty() ? 0 : block.front().Count();
}

} // namespace

void RowStream::Read() {
    for (qsizetype most = FirstBlock;; most = Block) {
        std::vector<ResultColumn> block = columns_;
        bool more = false;
        std::exception_ptr failure;
        try {
            // The guard taken for a slice of the block at a time, where the records do not
            // come in blocks of their own (the read gives the slice asked for): another user
            // waits for a slice at most.
            for (bool sliced = true; sliced;) {
                const ConnectionGuard::Taken taken = guard_->TakeForBlock();
                const qsizetype before = RecordsOf(block);
                const qsizetype slice = std::min(Slice, most - before);
                more = read_(block, slice);
                // Goes on only while the read filled its slice and the block has room: 1024
                // records take eight slices of 128, the first block of 64 just one. A read that
                // gives another count ends the block.
                sliced = more && RecordsOf(block) == before + slice && before + slice < most;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        std::unique_lock lock(mutex_);
        const qsizetype records = RecordsOf(block);
        // Done after a failure too, so that the records read before it reach the caller first.
        if (records > 0)
            blocks_.push_back(std::move(block));
        if (failure || !more) {
            failure_ = failure;
            readAll_ = true;
            lock.unlock();
            changed_.notify_all();
            return;
        }
        lock.unlock();
        changed_.notify_all();
        lock.lock();
        // With 32 blocks waiting the thread sleeps, the guard free, until Take removes one, Settle
        // lifts the limit or the destructor stops it.
        changed_.wait(lock,
                      [this] { return stopping_ || unbounded_ || blocks_.size() < MostAhead; });
        if (stopping_)
            return;
    }
}

bool RowStream::Take(std::vector<ResultColumn>& block) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !blocks_.empty() || readAll_; });
    if (!blocks_.empty()) {
        block = std::move(blocks_.front());
        blocks_.pop_front();
        lock.unlock();
        changed_.notify_all(); // room for the thread
        return true;
    }
    lock.unlock();
    Finish();
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
    return false;
}

void RowStream::Settle() {
    {
        const std::lock_guard lock(mutex_);
        unbounded_ = true;
    }
    changed_.notify_all();
    Finish();
}

std::size_t RowStream::WaitingBytes() {
    const std::lock_guard lock(mutex_);
    std::size_t bytes = 0;
    for (const std::vector<ResultColumn>& block : blocks_)
        for (const ResultColumn& column : block)
            bytes += column.MemoryBytes();
    return bytes;
}

void RowStream::Finish() {
    if (finished_)
        return;
    // Several callers may come here in turn, but the connection is given back once.
    finished_ = true;
    if (thread_.joinable())
        thread_.join();
    if (!guard_)
        return;
    // Cleared before the guard is taken below, so that this stream is no longer registered there
    // as open.
    if (guard_->stream_ == this)
        guard_->stream_ = nullptr;
    const ConnectionGuard::Taken taken = guard_->Take();
    if (end_)
        end_(failure_ != nullptr);
}

} // namespace zr
