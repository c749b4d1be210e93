#pragma once

#include "../platform/Exception.h"

namespace zr {

// A command line that zreport does not understand; the program shows the usage and exits 2.
class UsageError : public Exception {
public:
    using Exception::Exception;
};

} // namespace zr
