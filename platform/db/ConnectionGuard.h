#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace zr {

class RowStream;

// One user of a connection at a time, by construction: a stream's thread takes the connection
// for each block it reads (RowStream), anyone else for what they do, waiting at most for that
// block. A stream whose backend cannot run another statement while it is open (it does not
// interleave) is read to its end first, its rest kept for its reader. Takes nest on a thread.
class ConnectionGuard {
public:
    // The connection taken until it goes.
    class Taken {
    public:
        explicit Taken(ConnectionGuard* guard) : guard_(guard) {}
        Taken(Taken&& other) noexcept : guard_(std::exchange(other.guard_, nullptr)) {}
        Taken& operator=(Taken&&) = delete;
        ~Taken() {
            if (guard_)
                guard_->Give();
        }

    private:
        ConnectionGuard* guard_;
    };

    ConnectionGuard() = default;
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;
    ~ConnectionGuard() { SettleStream(); }

    // Waits for the connection and takes it; a stream that does not interleave, or any stream
    // where settle asks for it, is read to its end first.
    [[nodiscard]] Taken Take(bool settle = false);
    // Reads the stream that has the connection, if any, to its end: it ends.
    void SettleStream();

private:
    friend class RowStream;
    // For the stream's thread: waits for the connection and takes it, settling nothing.
    [[nodiscard]] Taken TakeForBlock();
    void Give();
    bool TakenHere();

    std::mutex mutex_;
    std::condition_variable given_;
    std::thread::id owner_;
    int depth_ = 0;
    RowStream* stream_ = nullptr; // the stream open on the connection (its reader's thread's)
};

} // namespace zr
