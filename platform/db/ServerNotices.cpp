/*
 * Gives libpq one callback for a connection's notices; it reads a process-wide atomic flag at each
 * notice, so switching it also affects connections already routed.
 */
#include "ServerNotices.h"

#include <atomic>
#include <cstdio>
#include <libpq-fe.h>

namespace zr {

namespace {

std::atomic<bool> noticesShown{false};

void PassNotice(void*, const char* message) {
    if (noticesShown)
        std::fputs(message, stderr);
}

} // namespace

void SetServerNoticesShown(bool shown) {
    noticesShown = shown;
}

void RouteServerNotices(pg_conn* connection) {
    PQsetNoticeProcessor(connection, PassNotice, nullptr);
}

} // namespace zr
