#pragma once

#include <deque>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace zr::pdf {

// Compresses streams on Qt's global thread pool while the writer goes on with the next pages.
// Each stream's write runs on the calling thread, in the order the streams were pushed; at
// most Depth are in flight, and the oldest is written when another comes, so the file's
// bytes do not depend on the machine or on timing. The newest stream waits for the next one
// before it goes to the pool, and the last is compressed by Drain on the calling thread: a
// document of one page hands nothing to another thread.
class DeflateQueue {
public:
    static constexpr size_t Depth = 16;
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
    void Start(Held held);
    void WriteOldest();

    std::deque<Pending> pending_; // on the pool, oldest first
    std::optional<Held> held_;    // the newest, not yet started
};

} // namespace zr::pdf
