#pragma once

namespace zr {

// Names the program to the desktop: its menu entry (zreport.desktop), which the window system
// links its windows to, and its icon on every window. Needs the application object.
void SetDesktopIdentity();

} // namespace zr
