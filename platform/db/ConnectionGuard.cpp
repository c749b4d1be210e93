#include "ConnectionGuard.h"

#include "RowStream.h"

namespace zr {

ConnectionGuard::Taken ConnectionGuard::Take(bool settle) {
    // Never while taken here: the stream's thread would wait for this one.
    if (stream_ && (settle || !stream_->Interleaves()) && !TakenHere())
        SettleStream();
    return TakeForBlock();
}

ConnectionGuard::Taken ConnectionGuard::TakeForBlock() {
    std::unique_lock lock(mutex_);
    const std::thread::id self = std::this_thread::get_id();
    given_.wait(lock, [&] { return depth_ == 0 || owner_ == self; });
    owner_ = self;
    ++depth_;
    return Taken(this);
}

void ConnectionGuard::Give() {
    {
        const std::lock_guard lock(mutex_);
        if (--depth_ > 0)
            return;
        owner_ = {};
    }
    given_.notify_all();
}

bool ConnectionGuard::TakenHere() {
    const std::lock_guard lock(mutex_);
    return depth_ > 0 && owner_ == std::this_thread::get_id();
}

void ConnectionGuard::SettleStream() {
    if (stream_)
        stream_->Settle(); // ends it, which frees the guard of it
}

} // namespace zr
