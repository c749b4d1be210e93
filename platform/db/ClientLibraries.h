#pragma once

namespace zr {

// The client libraries of the database drivers, which the program does not link: their
// functions that our code calls are defined under their own names to call the copy a Qt
// driver's plugin loaded (LoadedLibrary.h), once that copy is there.
constexpr const char* LibpqSoname = "libpq.so.5";
constexpr const char* OdbcSoname = "libodbc.so.2";

// Whether the library is loaded and our calls reach it; until then none may be made.
bool LibpqLoaded();
bool OdbcLoaded();

} // namespace zr
