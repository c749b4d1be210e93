#pragma once

struct pg_conn;

namespace zr {

// Whether the notices and warnings a database server sends beside its results reach standard
// error (--verbose); by default they are dropped, so that only our own messages show.
void SetServerNoticesShown(bool shown);

// Sends the notices of a libpq connection the way SetServerNoticesShown says.
void RouteServerNotices(pg_conn* connection);

} // namespace zr
