#pragma once

#include <QString>

namespace zr {

// Raises ESettingsFileError when the settings file at path may not be opened: its name
// resolves to anything but a regular file or nothing, or the file cannot be read or holds no
// text (binary bytes). Nothing is written; a FIFO or a device is not opened.
void CheckSettingsFileToOpen(const QString& path);

// Raises the ESettingsFileError of a settings file that cannot be read or parsed.
[[noreturn]] void FailSettingsFileRead(const QString& path);

// Raises the ESettingsFileError of a failed write of the settings file at path, with the
// cause that a look at the file and its folder finds.
[[noreturn]] void FailSettingsFileWrite(const QString& path);

} // namespace zr
