#pragma once

#include <QByteArray>
#include <QString>

namespace zr {

class TZRPrinterData;

// "IMAGE,x,y,width,height": the value, the bytes of a picture (what Qt's image readers
// read), drawn as large as the box holds it with its proportions, centred in the box.
// Empty bytes draw nothing; bytes that are no picture, or a picture over the size limits of
// TPicture, raise EConvertError saying so.
void ImageItem(TZRPrinterData& job, const QString& line, const QByteArray& bytes);

} // namespace zr
