#pragma once

#include <QString>

namespace zr {

class TZRPrinterData;

// "BARCODE,x,y,width,height,type,text": the value, or where it is empty the text (the whole
// rest of the line as written), as a barcode or 2D code of the symbology fitted into the box,
// in millimetres. Both empty, or a box without width or height: nothing is drawn. Data the
// symbology refuses raises EConvertError naming the value, the symbology and libzint's reason.
void BarcodeItem(TZRPrinterData& job, const QString& line, const QString& value);

} // namespace zr
