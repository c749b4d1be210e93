#pragma once

#include <QString>
#include <libpq-fe.h>
#include <memory>

namespace zr {

struct PgClear {
    void operator()(PGresult* result) const { PQclear(result); }
};
using PgResultHandle = std::unique_ptr<PGresult, PgClear>;

// Whether a result holds rows or a command's completion.
bool PgSucceeded(const PGresult* result);

// The server's message: its severity, text, detail and hint, without the statement's line
// (which would show the cursor around a query); libpq's own when the server gave none.
QString PgServerMessage(PGconn* connection, const PGresult* result);

} // namespace zr
