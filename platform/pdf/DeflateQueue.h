#pragma once

#include <deque>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace zr::pdf {

// Compresses streams on Qt's global thread pool while the writer goes on with the next pages.
// Each stream's write runs on the calling thread, in the order the streams were pushed; at
// most Depth are in flight, and the oldest is written when another comes, so the file's
// bytes do not depend on the machine or on timing. Streams go to the pool Batch at a time,
// one task compressing them in turn, since waking a pool thread for each page costs more than
// a page's compression saves; the last few are compressed by Drain on the calling thread: a
// document of a few pages hands nothing to another thread.
class DeflateQueue {
public:
    static constexpr size_t Depth = 16;
    static constexpr size_t Batch = 4;
    static_assert(Batch < Depth);
    using Write = std::function<void(std::string_view compressed)>;

    DeflateQueue() = default;
    DeflateQueue(const DeflateQueue&) = delete;
    DeflateQueue& operator=(const DeflateQueue&) = delete;

    // Starts compressing input; write receives the compressed bytes. Raises the exception of
    // an older stream's compression or write.
    void Push(std::string input, Write write);
    // Writes every stream still pending.
    void Drain();

private:
    struct Pending {
        std::future<std::string> Compressed;
        Write WriteOut;
    };
    struct Held {
        std::string Input;
        Write WriteOut;
    };
    void StartHeld();
    void WriteOldest();

    std::deque<Pending> pending_; // on the pool, oldest first
    std::vector<Held> held_;      // the newest, not yet started
};

} // namespace zr::pdf
