#include "RowStream.h"

#include <utility>

namespace zr {

void RowStreamSlot::Settle() {
    if (stream_)
        stream_->Settle(); // ends it, which frees the slot
}

RowStream::RowStream(std::vector<ResultColumn> columns, ReadBlock read, End end,
                     RowStreamSlot& slot)
    : columns_(std::move(columns)), read_(std::move(read)), end_(std::move(end)), slot_(&slot),
      readAll_(false) {
    slot.stream_ = this;
    thread_ = std::thread([this] { Read(); });
}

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

void RowStream::Read() {
    for (qsizetype most = FirstBlock;; most = Block) {
        std::vector<ResultColumn> block = columns_;
        bool more = false;
        std::exception_ptr failure;
        try {
            more = read_(block, most);
        } catch (...) {
            failure = std::current_exception();
        }
        std::unique_lock lock(mutex_);
        const qsizetype records = block.empty() ? 0 : block.front().Count();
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

void RowStream::Finish() {
    if (finished_)
        return;
    finished_ = true;
    if (thread_.joinable())
        thread_.join();
    if (slot_ && slot_->stream_ == this)
        slot_->stream_ = nullptr;
    if (end_)
        end_(failure_ != nullptr);
}

} // namespace zr
