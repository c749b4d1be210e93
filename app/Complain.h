#pragma once

#include <QString>
#include <cstdio>

namespace zr {

// A line "zreport: MESSAGE" on standard error, as the command line reports what went wrong.
inline void Complain(const QString& message) {
    std::fprintf(stderr, "zreport: %s\n", message.toLocal8Bit().constData());
}

} // namespace zr
