#pragma once

#include "BoundStatement.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace zr {

// The bound form of a query as the server runs it: its code with $1, $2... in the places of its
// values, the types the server gives their literals (type OIDs), and the literals.
struct PgBoundQuery {
    QByteArray Code;
    std::vector<unsigned> Types;
    std::vector<QByteArray> Values;

    // The values first: the queries of a level differ by them, and share their code.
    bool operator==(const PgBoundQuery& other) const {
        return Values == other.Values && Types == other.Types && Code == other.Code;
    }
};

// None where the form is not one query that a cursor could read as it is (PgCursorTextLength),
// or has a value that is no single number.
std::optional<PgBoundQuery> PgBoundQueryOf(const TBoundStatement& bound);

} // namespace zr
