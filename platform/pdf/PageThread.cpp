#include "PageThread.h"

namespace zr::pdf {

PageThread::PageThread(Draw draw) : draw_(std::move(draw)) {}

PageThread::~PageThread() {
    {
        const std::lock_guard lock(mutex_);
        dropping_ = true;
    }
    Stop();
}

void PageThread::Push(TMetafile&& page) {
    std::unique_lock lock(mutex_);
    if (!failure_ && queued_ == Depth) {
        callerWaiting_ = true;
        roomMade_.wait(lock, [this] { return CallerMayGoOn(); });
        callerWaiting_ = false;
    }
    if (failure_)
        std::rethrow_exception(failure_);
    // The slot after the queued pages is the caller's until it is queued.
    TMetafile& slot = slots_[(first_ + queued_) % Depth];
    lock.unlock();
    slot.Metrics = page.Metrics;
    // The page leaves with the slot's drawn operations, for the caller to free.
    slot.Ops.swap(page.Ops);
    lock.lock();
    if (failure_) // the pages after a failure are not drawn
        std::rethrow_exception(failure_);
    ++queued_;
    // A document of fewer pages is drawn by Finish: a thread would cost it more than it gains.
    if (!thread_.joinable() && queued_ >= WakeAt) {
        stopping_ = false;
        thread_ = std::thread([this] { Run(); });
    }
    const bool wake = threadIdle_ && queued_ >= WakeAt;
    lock.unlock();
    if (wake)
        pagesQueued_.notify_one();
}

void PageThread::Finish() {
    Stop();
    if (failure_)
        std::rethrow_exception(failure_);
}

void PageThread::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    pagesQueued_.notify_one();
    if (thread_.joinable())
        thread_.join();
    else
        Run(); // the pages too few to start the thread, or none
}

void PageThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (dropping_ || failure_)
            queued_ = 0;
        if (queued_ == 0) {
            if (stopping_)
                return;
            threadIdle_ = true;
            pagesQueued_.wait(lock, [this] { return stopping_ || queued_ >= WakeAt; });
            threadIdle_ = false;
            continue;
        }
        const TMetafile& page = slots_[first_];
        lock.unlock();
        std::exception_ptr failure;
        try {
            draw_(page);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure)
            failure_ = failure;
        first_ = (first_ + 1) % Depth;
        --queued_;
        // Room for the next pages, or the failure: a caller woken for each page drawn would
        // cost more than it gains.
        if (callerWaiting_ && CallerMayGoOn())
            roomMade_.notify_one();
    }
}

} // namespace zr::pdf
