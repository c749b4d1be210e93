#pragma once

#include <QIODevice>

namespace zr {

// Writes size bytes of data to device; false when it cannot, the device's errorString then
// saying why. A write that fills a disk comes back short without an error, so it writes on
// until everything is written or a write fails with the system's reason.
bool WriteAll(QIODevice& device, const char* data, qint64 size);

} // namespace zr
