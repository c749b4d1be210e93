#pragma once

#include <QByteArray>
#include <QImage>

namespace zr {

// A page picture as PNG bytes, 8 bits a sample: gray when every pixel is a gray (decoded, the
// same pixels in a third of the data), else RGB. Report pages are mostly white paper: the rows
// go unfiltered instead of through a search for the best filter, and are compressed by ISA-L's
// level 0. The same picture gives the same bytes, on any thread and under any load. Keeps the
// picture's resolution (pHYs). Raises Exception for a picture without pixels or when the rows
// cannot be compressed.
QByteArray EncodePng(const QImage& image);

} // namespace zr
