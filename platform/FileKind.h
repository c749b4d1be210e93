#pragma once

#include <QString>

namespace zr {

// What a path names, its symbolic links followed; Unknown when the system cannot tell.
enum class TFileKind { Missing, Regular, Folder, Device, Fifo, Socket, Other, Unknown };

// Looks at the name only: nothing is opened, so that a FIFO or a device cannot block. For
// Unknown, reason (when given) receives the system's text ("Permission denied").
TFileKind FileKindOf(const QString& path, QString* reason = nullptr);

} // namespace zr
