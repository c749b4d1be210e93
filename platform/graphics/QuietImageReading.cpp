/*
 * Silences standard error for as long as at least one object lives. The first object points
 * descriptor 2 at the null device and the last one points it back; Mutex guards the count and the
 * saved descriptor they share.
 */
#include "QuietImageReading.h"

#include <QLoggingCategory>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define open _open
constexpr const char* NullDevice = "NUL";
#else
#include <unistd.h>
constexpr const char* NullDevice = "/dev/null";
#endif

namespace zr {

namespace {

std::mutex Mutex;
int Readers = 0;     // living QuietImageReading objects
int SavedError = -1; // standard error while it points at the null device
QLoggingCategory::CategoryFilter QtFilter = nullptr;

void QuietImageCategories(QLoggingCategory* category) {
    // Still null while installFilter runs this over the existing categories, as QtFilter is
    // assigned when it returns.
    if (QtFilter)
        QtFilter(category);
    if (std::strncmp(category->categoryName(), "qt.gui.imageio", 14) == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
        category->setEnabled(QtWarningMsg, false);
    }
}

} // namespace

QuietImageReading::QuietImageReading() {
    static std::once_flag filter;
    std::call_once(filter,
                   [] { QtFilter = QLoggingCategory::installFilter(QuietImageCategories); });
    const std::lock_guard lock(Mutex);
    // A second redirection would save the null device as SavedError and lose the real standard
    // error.
    if (Readers++ > 0)
        return;
    // Text already buffered still belongs on the real standard error.
    std::fflush(stderr);
    const int null = open(NullDevice, O_WRONLY);
    if (null < 0)
        return;
    SavedError = dup(2);
    if (SavedError >= 0)
        dup2(null, 2);
    close(null);
}

QuietImageReading::~QuietImageReading() {
    const std::lock_guard lock(Mutex);
    // A negative SavedError means that nothing was redirected.
    if (--Readers > 0 || SavedError < 0)
        return;
    std::fflush(stderr);
    dup2(SavedError, 2);
    close(SavedError);
    SavedError = -1;
}

} // namespace zr
