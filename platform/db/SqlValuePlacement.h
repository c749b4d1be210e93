#pragma once

#include "SqlDialect.h"

#include <QString>

namespace zr {

// Puts a value into an SQL statement in the place of the placeholder at position at, so that
// no value can change what the statement does. Inside a quoted text or name the value is
// escaped for that quote; inside a comment or a dollar-quoted text it stands as it is. Outside
// quotes it stands only when it is empty or made of numbers alone ("7", "-1.5e3", "1,5",
// "1, 2 3"). Raises EDatabaseError naming the placeholder when the value cannot stand there or
// would end what it stands in. Returns the text that took the placeholder's place.
QString PlaceSqlValue(QString& statement, qsizetype at, QStringView placeholder, QStringView value,
                      SqlDialect dialect);

// Whether position at of the statement stands outside quoted texts, names and comments.
bool StandsOutsideQuotes(QStringView statement, qsizetype at, SqlDialect dialect);

// Whether a number at position at of the statement (outside quotes) may be read as the position
// of a result column rather than as a value: where it stands alone in a list after ORDER BY,
// GROUP BY or DISTINCT ON (in parentheses, or after a comma when such a list comes before it).
// A parameter in its place would be a value.
bool MayStandAsColumnPosition(QStringView statement, qsizetype at, SqlDialect dialect);

// Whether a value may stand outside quotes: empty, or numbers separated by commas and blanks.
bool IsNumberList(QStringView value);

} // namespace zr
