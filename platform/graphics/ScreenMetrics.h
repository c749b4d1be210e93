#pragma once

#include "../recording/TMetafile.h"

namespace zr {

// The screen as a reference device: its logical pixels per inch and, since a screen has no
// paper, a page of 8.5 by 11 inches at that resolution.
class ScreenMetrics {
public:
    // Of the primary screen; 96 pixels per inch without one.
    static TDeviceMetrics Current();
    // The 8.5 by 11 inch page at the given resolution, rounded halves to even.
    static TDeviceMetrics LetterPage(int pixelsPerInchX, int pixelsPerInchY);
};

} // namespace zr
