#pragma once

#include <QString>
#include <optional>

namespace zr {

// Whether a PostgreSQL cursor can read a statement as it is: one query (SELECT, VALUES or
// TABLE) that writes no table (no INTO), its quotes and comments closed. Gives the length of
// the text before its ending ";", if any; nothing for any other statement.
std::optional<qsizetype> PgCursorTextLength(QStringView sql);

} // namespace zr
