/*
 * Pairs each pool task with a queue entry: the task fulfils a promise, and the entry holds its
 * future and the write to run. WriteOldest waits for the front future, so callers must finish with
 * Drain, or streams still pending are never written.
 */
#include "DeflateQueue.h"

#include "PdfDeflater.h"

#include <QThreadPool>
#include <memory>

namespace zr::pdf {

void DeflateQueue::Push(std::string input, Write write) {
    if (pending_.size() >= Depth)
        WriteOldest();
    auto result = std::make_shared<std::promise<std::string>>();
    pending_.push_back({result->get_future(), std::move(write)});
    QThreadPool::globalInstance()->start([result, input = std::move(input)] {
        try {
            thread_local PdfDeflater deflater; // set up once per pool thread
            result->set_value(std::string(deflater.Compress(input)));
        } catch (...) {
            result->set_exception(std::current_exception());
        }
    });
}

void DeflateQueue::Drain() {
    while (!pending_.empty())
        WriteOldest();
}

void DeflateQueue::WriteOldest() {
    // Taken off the queue before get, which rethrows a compression error, so a failed stream is
    // not met again.
    Pending oldest = std::move(pending_.front());
    pending_.pop_front();
    oldest.WriteOut(oldest.Compressed.get());
}

} // namespace zr::pdf
