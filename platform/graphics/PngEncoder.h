#pragma once

#include <QByteArray>
#include <QImage>

namespace zr {

// A page picture as PNG bytes, 8 bits a sample: gray when every pixel is a gray (decoded, the
// same pixels in a third of the data), else RGB. Report pages are mostly white paper, so every
// row takes the "up" filter (what repeats downwards becomes zeros) instead of a search for the
// best filter, and the rows are compressed in one piece by libdeflate. Keeps the picture's
// resolution (pHYs). Raises Exception when the rows cannot be compressed.
QByteArray EncodePng(const QImage& image);

} // namespace zr
