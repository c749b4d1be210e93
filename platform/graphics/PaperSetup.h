#pragma once

#include "../recording/TMetafile.h"
#include "TPrinterOrientation.h"

#include <QPageSize>

namespace zr {

// A paper size printed at a resolution: what a file target or a queue records for.
struct PaperSetup {
    int Resolution = 600; // pixels per inch in x and y
    QPageSize Size = QPageSize(QPageSize::A4);

    // The page in device pixels, rounded halves to even; landscape swaps width and height.
    TDeviceMetrics Metrics(TPrinterOrientation orientation) const;
};

} // namespace zr
