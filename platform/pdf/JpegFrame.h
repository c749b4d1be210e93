#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

namespace zr::pdf {

// The frame header of a JPEG file that a page can embed as it is.
struct JpegFrame {
    int Width = 0, Height = 0, Components = 0;
};

// The frame of encoded where it is a grey or colour JPEG (baseline, extended or progressive,
// 8 bits) of the decoded size; none for other bytes.
std::optional<JpegFrame> EmbeddableJpeg(const QByteArray& encoded, const QSize& decoded);

} // namespace zr::pdf
