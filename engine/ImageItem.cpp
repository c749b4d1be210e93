/*
 * Draws a picture from its bytes into a millimetre box. The line's numbers are read before the
 * bytes are looked at, so a malformed number raises even when there is no picture. The job's
 * picture store then supplies the decoded image, which is scaled, centred and stretched onto the
 * preview canvas.
 */
#include "ImageItem.h"

#include "ItemArgs.h"
#include "ZRPrinterData.h"

#include "../platform/Exception.h"
#include "../platform/SysUtils.h"

#include <algorithm>

namespace zr {

void ImageItem(TZRPrinterData& job, const QString& line, const QByteArray& bytes) {
    ItemArgs args(line);
    const int x = args.Number();
    const int y = args.Number();
    const int width = args.Number();
    const int height = args.RestNumber();
    if (bytes.isEmpty())
        return;
    std::shared_ptr<const TPicture> picture;
    try {
        picture = job.Pictures.Get(bytes);
    } catch (const EConvertError& error) {
        throw EConvertError(QStringLiteral("IMAGE: %1").arg(error.Message()));
    }
    const int W = job.MmToDeviceX(width), H = job.MmToDeviceY(height);
    const QImage& image = *picture->Image();
    if (W <= 0 || H <= 0 || image.isNull())
        return;
    // The smaller ratio fits both sides: a 200 x 100 picture in a 400 x 300 box gets min(2, 3) =
    // 2, is drawn 400 x 200 and sits 50 pixels down.
    const double scale = std::min(double(W) / image.width(), double(H) / image.height());
    const int drawnWidth = std::max(1, RoundHalfEven(image.width() * scale));
    const int drawnHeight = std::max(1, RoundHalfEven(image.height() * scale));
    const QRect target(ToInt(job.PageX(x) + qint64(W - drawnWidth) / 2),
                       ToInt(job.PageY(y) + qint64(H - drawnHeight) / 2), drawnWidth, drawnHeight);
    job.PreviewPrinter->Canvas().StretchDraw(target, *picture);
}

} // namespace zr
