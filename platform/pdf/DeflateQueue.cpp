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
    if (pending_.size() + (held_ ? 1 : 0) >= Depth)
        WriteOldest();
    if (held_)
        Start(std::move(*held_));
    held_ = Held{std::move(input), std::move(write)};
}

void DeflateQueue::Start(Held held) {
    auto result = std::make_shared<std::promise<std::string>>();
    pending_.push_back({result->get_future(), std::move(held.WriteOut)});
    QThreadPool::globalInstance()->start([result, input = std::move(held.Input)] {
        try {
            result->set_value(std::string(Compress(input)));
        } catch (...) {
            result->set_exception(std::current_exception());
        }
    });
}

void DeflateQueue::Drain() {
    while (!pending_.empty())
        WriteOldest();
    if (!held_)
        return;
    const Held last = std::move(*held_);
    held_.reset();
    last.WriteOut(Compress(last.Input));
}

void DeflateQueue::WriteOldest() {
    Pending oldest = std::move(pending_.front());
    pending_.pop_front();
    oldest.WriteOut(oldest.Compressed.get());
}

} // namespace zr::pdf
