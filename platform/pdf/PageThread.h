#pragma once

#include "../recording/TMetafile.h"

#include <array>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace zr::pdf {

// Draws pages on a thread of its own while the caller goes on recording the next ones. Each
// page is moved into one of a few slots and drawn in the order given, one at a time, so the
// result is that of drawing each page at once. A slot is refilled by the caller, which takes
// the slot's drawn page in exchange, so that what a page holds is freed on the thread that
// made it. The thread starts once WakeAt pages wait; fewer are drawn by Finish on the caller's
// thread. A page's failure is raised by the next call, and the pages after it are dropped.
class PageThread {
public:
    static constexpr size_t Depth = 8; // pages waiting or being drawn at most
    // Pages queued before a thread that waits for pages is woken: waking it for each page
    // would cost the caller more than it gains.
    static constexpr size_t WakeAt = Depth / 2;
    using Draw = std::function<void(const TMetafile& page)>;

    explicit PageThread(Draw draw);
    ~PageThread(); // drops the pages still waiting, then stops
    PageThread(const PageThread&) = delete;
    PageThread& operator=(const PageThread&) = delete;

    // Queues the page; while Depth pages wait, it waits until WakeAt of them are drawn. The page is
    // left holding an earlier, drawn page's operations, only to be dropped. Raises the failure of
    // an earlier page.
    void Push(TMetafile&& page);
    // Waits until every queued page is drawn and stops the thread (a later Push starts it
    // again). Raises the failure of a page.
    void Finish();

private:
    void Run();
    void Stop();
    // The caller may go on: WakeAt pages were drawn since it waited, or one failed.
    bool CallerMayGoOn() const { return failure_ || queued_ <= Depth - WakeAt; }

    Draw draw_;
    std::mutex mutex_;
    std::condition_variable pagesQueued_; // the thread waits on it
    std::condition_variable roomMade_;    // the caller waits on it
    bool threadIdle_ = false;             // the thread waits for pages
    bool callerWaiting_ = false;          // the caller waits for room
    std::array<TMetafile, Depth> slots_;
    size_t first_ = 0;  // the oldest page not yet drawn
    size_t queued_ = 0; // pages from first_ on, the one being drawn included
    bool stopping_ = false;
    bool dropping_ = false; // the pages waiting are not to be drawn
    std::exception_ptr failure_;
    std::thread thread_; // started once WakeAt pages wait
};

} // namespace zr::pdf
