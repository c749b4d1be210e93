#pragma once

class QByteArray;
class QImage;

namespace zr::pdf {

class PdfFile;
class PdfDeflater;

// Writes a bitmap as an image XObject and returns its object number: the JPEG file it was
// decoded from as it is (DCTDecode) where encoded is a grey or colour JPEG of its size,
// otherwise its pixels Flate-compressed as RGB (with a soft mask when it has transparent
// pixels).
int WritePdfImage(PdfFile& file, PdfDeflater& deflater, const QImage& image,
                  const QByteArray& encoded);

} // namespace zr::pdf
