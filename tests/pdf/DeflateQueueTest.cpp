#include "platform/pdf/DeflateQueue.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <stdexcept>

namespace zr::pdf {
namespace {

// zlib data back to its bytes (qUncompress wants the length in front, big-endian).
std::string Inflate(std::string_view zlib, size_t length) {
    QByteArray framed(4, '\0');
    for (int i = 0; i < 4; ++i)
        framed[i] = char(length >> (24 - 8 * i));
    framed.append(zlib.data(), qsizetype(zlib.size()));
    const QByteArray bytes = qUncompress(framed);
    return bytes.toStdString();
}

std::string Stream(int i) {
    return "BT stream " + std::to_string(i) + " " + std::string(size_t(i) * 37, char('a' + i % 26));
}

TEST(DeflateQueue, WritesEveryStreamInTheOrderPushed) {
    DeflateQueue queue;
    std::vector<std::string> written;
    constexpr int Streams = int(DeflateQueue::Depth) * 3 + 5;
    for (int i = 0; i < Streams; ++i) {
        queue.Push(Stream(i), [&written, i](std::string_view compressed) {
            written.push_back(Inflate(compressed, Stream(i).size()));
        });
        // Only the streams beyond the queue's depth have been written so far.
        EXPECT_EQ(written.size(), size_t(std::max(0, i + 1 - int(DeflateQueue::Depth))));
    }
    queue.Drain();
    ASSERT_EQ(written.size(), size_t(Streams));
    for (int i = 0; i < Streams; ++i)
        EXPECT_EQ(written[size_t(i)], Stream(i)) << i;
}

TEST(DeflateQueue, AFailedWriteReachesTheCaller) {
    DeflateQueue queue;
    queue.Push("first", [](std::string_view) { throw std::runtime_error("disk full"); });
    EXPECT_THROW(queue.Drain(), std::runtime_error);
    queue.Drain(); // nothing left
}

} // namespace
} // namespace zr::pdf
