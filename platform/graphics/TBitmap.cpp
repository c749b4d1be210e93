/*
 * Loads a picture from a file and replaces the held one only after the read has succeeded, so a
 * failed load leaves the former picture in place.
 */
#include "TBitmap.h"

#include "QuietImageReading.h"

#include "../Exception.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace zr {

void TBitmap::LoadFromFile(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists())
        throw EFOpenError(QCoreApplication::translate(
                              "TBitmap", "Cannot open file \"%1\". The file does not exist")
                              .arg(fileName));
    // A directory exists too, so it gets past the first check and is refused here with its own
    // message.
    if (!info.isFile())
        throw EFOpenError(QCoreApplication::translate(
                              "TBitmap", "Cannot open file \"%1\". It is not a regular file")
                              .arg(fileName));
    const QuietImageReading quiet; // our message alone for a file that is no picture
    QImageReader reader(fileName);
    QImage image = reader.read();
    if (image.isNull())
        throw EFOpenError(QCoreApplication::translate("TBitmap", "Cannot open file \"%1\". %2")
                              .arg(fileName, reader.errorString()));
    // A new object each time: whoever shares the former picture keeps it unchanged.
    image_ = std::make_shared<const QImage>(std::move(image));
}

} // namespace zr
