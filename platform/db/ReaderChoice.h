#pragma once

#include "ConnectionReader.h"
#include "SqlDialect.h"

#include <memory>

class QSqlDatabase;

namespace zr {

// The reader of an open Qt connection: the one of its client library where the driver runs on
// the library our code calls and direct reads are on (DirectReads.h), else Qt's. The server's
// notices of a libpq connection go where ServerNotices.h says, whichever reads.
std::unique_ptr<ConnectionReader> ReaderFor(const QSqlDatabase& db, SqlDialect dialect,
                                            bool readOnly);

} // namespace zr
