#pragma once

namespace zr {

// Whether a connection may write. A connection string's ReadOnly item (True or False) decides;
// without one the opener's default holds: a report run reads only, a SQL console writes.
enum class TConnectionAccess { ReadOnly, ReadWrite };

} // namespace zr
