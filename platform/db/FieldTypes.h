#pragma once

#include "TFieldType.h"

#include <QString>

class QSqlField;

namespace zr {

// The data type of a result column of Qt's PostgreSQL or ODBC driver: from the driver's
// type, refined by its native type (a decimal apart from a floating-point column).
TFieldType FieldTypeFor(const QSqlField& field, const QString& driverName);

// The data type of a PostgreSQL result column by its type OID, as Qt's driver gives it.
TFieldType PostgresFieldType(unsigned typeOid);

// The data type of an ODBC result column by its SQL type, as Qt's driver gives it.
TFieldType OdbcFieldType(int sqlType);

// The type of an SQLite column by its declaration, following SQLite's affinity rules and
// adding the date, time, boolean and decimal names; ftUnknown for none or another name.
TFieldType SqliteDeclaredType(const QString& declaredType);

} // namespace zr
