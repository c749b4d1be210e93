/*
 * Takes each stream through two stages, held_ while a batch fills and pending_ once a pool task
 * has it. Everything in held_ is newer than everything in pending_, so Drain keeps the push order
 * by writing the pool's results first.
 */
#include "DeflateQueue.h"

#include "PdfDeflater.h"

#include <QThreadPool>
#include <memory>

namespace zr::pdf {

namespace {

std::string_view Compress(std::string_view input) {
    thread_local PdfDeflater deflater; // set up once per thread
    return deflater.Compress(input);
}

} // namespace

void DeflateQueue::Push(std::string input, Write write) {
    // Between calls held_ has fewer than 4 entries, so at a total of 16 at least 13 are pending
    // and WriteOldest finds one.
    if (pending_.size() + held_.size() >= Depth)
        WriteOldest();
    held_.push_back({std::move(input), std::move(write)});
    if (held_.size() == Batch)
        StartHeld();
}

void DeflateQueue::StartHeld() {
    struct Job {
        std::string Input;
        std::promise<std::string> Result;
    };
    auto jobs = std::make_shared<std::vector<Job>>();
    jobs->reserve(held_.size());
    for (Held& held : held_) {
        Job& job = jobs->emplace_back(Job{std::move(held.Input), {}});
        pending_.push_back({job.Result.get_future(), std::move(held.WriteOut)});
    }
    held_.clear();
    QThreadPool::globalInstance()->start([jobs] {
        for (Job& job : *jobs) {
            try {
                job.Result.set_value(std::string(Compress(job.Input)));
            } catch (...) {
                // Kept in the future, so that it is rethrown on the writer's thread by
                // WriteOldest.
                job.Result.set_exception(std::current_exception());
            }
        }
    });
}

void DeflateQueue::Drain() {
    while (!pending_.empty())
        WriteOldest();
    while (!held_.empty()) {
        const Held last = std::move(held_.front());
        held_.erase(held_.begin());
        last.WriteOut(Compress(last.Input));
    }
}

void DeflateQueue::WriteOldest() {
    Pending oldest = std::move(pending_.front());
    pending_.pop_front();
    oldest.WriteOut(oldest.Compressed.get());
}

} // namespace zr::pdf
