#pragma once

namespace zr {

// Keeps the image readers' own messages off standard error while it lives: Qt's image
// categories ("qt.gui.imageio…") are turned off, and libpng, which writes its errors to
// standard error itself, writes them to the null device. A picture that fails is reported by
// our message alone. Any number may live at a time, on any thread.
class QuietImageReading {
public:
    QuietImageReading();
    ~QuietImageReading();
    QuietImageReading(const QuietImageReading&) = delete;
    QuietImageReading& operator=(const QuietImageReading&) = delete;
};

} // namespace zr
