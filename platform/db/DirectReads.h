#pragma once

namespace zr {

// Whether connections opened from now on read their queries through the client library of
// their database (SQLite, libpq, ODBC) on the handle of Qt's driver, where the driver runs on
// that very library (the default), or always through Qt's query interface (the tests run
// both ways).
void SetDirectReads(bool allowed);
bool DirectReads();

} // namespace zr
