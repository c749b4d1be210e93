#pragma once

#include "TADOQuery.h"

#include <QString>

class QSqlField;

namespace zr {

// The data type of a result column: from the driver's type, refined by its native type
// (a decimal apart from a floating-point column) and, for SQLite, by the declared type.
TFieldType FieldTypeFor(const QSqlField& field, const QString& driverName,
                        const QString& declaredType);

// The type SQLite's own rules give a declared column type, or ftUnknown when they give text
// or the declaration names none of these (DATE, TIME and DATETIME / TIMESTAMP included).
TFieldType SqliteDeclaredType(const QString& declaredType);

} // namespace zr
