#include "PaperSetup.h"

#include "../SysUtils.h"

#include <utility>

namespace zr {

// The paper in inches, taken from its own definition (A4 in millimetres, Letter in inches)
// so that no rounding to whole points creeps in.
static QSizeF SizeInInches(const QPageSize& size) {
    switch (size.definitionUnits()) {
    case QPageSize::Inch:
        return size.definitionSize();
    case QPageSize::Point:
        return size.definitionSize() / 72.0;
    default:
        return size.size(QPageSize::Millimeter) / 25.4;
    }
}

TDeviceMetrics PaperSetup::Metrics(TPrinterOrientation orientation) const {
    const QSizeF inches = SizeInInches(Size);
    int width = RoundHalfEven(inches.width() * Resolution);
    int height = RoundHalfEven(inches.height() * Resolution);
    if (orientation == TPrinterOrientation::poLandscape)
        std::swap(width, height);
    return {Resolution, Resolution, width, height};
}

} // namespace zr
