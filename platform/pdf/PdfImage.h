#pragma once

class QImage;

namespace zr::pdf {

class PdfFile;
class PdfDeflater;

// Writes a bitmap as a Flate-compressed RGB image XObject (with a soft mask when it has
// transparent pixels) and returns its object number.
int WritePdfImage(PdfFile& file, PdfDeflater& deflater, const QImage& image);

} // namespace zr::pdf
