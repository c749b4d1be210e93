#pragma once

#include <QByteArray>
#include <QImage>

namespace zr {

// A page picture as PNG bytes. Report pages are mostly white paper: libpng's search for the
// best row filter costs ten times the rest of the page, so every row takes the "up" filter
// (the row above mostly repeats, so the filtered rows are mostly zeros) and zlib's run-length
// strategy; the files come out about as small. Keeps the picture's resolution (pHYs). Empty bytes
// when libpng fails.
QByteArray EncodePng(const QImage& image);

} // namespace zr
