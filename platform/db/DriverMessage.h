#pragma once

#include <QString>

class QSqlError;

namespace zr {

// The database's own text of an error, once: the driver's message without the suffixes that
// the layers above it add ("QPSQL: Unable to create query"), on one line, and without the
// repeats of diagnostic records that say the same ("a; a" gives "a"). Qt's text for an error
// that has no message of the database's.
QString DriverMessage(const QSqlError& error);

} // namespace zr
