#pragma once

namespace zr {

// libcups is not linked: the functions our code calls are defined under their own names to
// call the library loaded on first use (LoadedLibrary.h), so a run that prints to no queue
// does not load it and the many libraries it needs.
constexpr const char* CupsSoname = "libcups.so.2";

// Loads libcups once. Raises Exception saying why it cannot be loaded.
void LoadCups();

} // namespace zr
