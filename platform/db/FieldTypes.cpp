/*
 * Turns the type a database reports for a column into one TFieldType, by four separate routes:
 * Qt's meta type refined by the native code, a PostgreSQL type OID, an ODBC SQL type, or the type
 * name in an SQLite declaration. The routes share no state and don't call one another, so a
 * column's type can depend on the route: a two-byte integer is ftInteger by its OID or SQL type,
 * but ftSmallint when Qt reports a short. Their fallbacks differ too: ftString for PostgreSQL,
 * ftBlob for ODBC, ftUnknown for the other two.
 */
#include "FieldTypes.h"

#include <QSqlField>
#include <sql.h>
#include <sqlext.h>

namespace zr {

namespace {

// Native type codes: PostgreSQL type OIDs and the ODBC SQL types Qt's driver reports.
constexpr unsigned PgBoolOid = 16;
constexpr unsigned PgByteaOid = 17;
constexpr unsigned PgInt8Oid = 20;
constexpr unsigned PgInt2Oid = 21;
constexpr unsigned PgInt4Oid = 23;
constexpr unsigned PgRegprocOid = 24;
constexpr unsigned PgOidOid = 26;
constexpr unsigned PgXidOid = 28;
constexpr unsigned PgCidOid = 29;
constexpr unsigned PgFloat4Oid = 700;
constexpr unsigned PgFloat8Oid = 701;
constexpr unsigned PgDateOid = 1082;
constexpr unsigned PgTimeOid = 1083;
constexpr unsigned PgTimestampOid = 1114;
constexpr unsigned PgTimestampTzOid = 1184;
constexpr unsigned PgTimeTzOid = 1266;
constexpr unsigned PgNumericOid = 1700;

// Tells an exact decimal from a floating-point column by the native type code. OIDs and ODBC types
// are separate numberings, so the driver's name decides which one to compare with; for any other
// driver the answer is false and FieldTypeFor leaves the column ftFloat.
bool IsDecimal(const QSqlField& field, const QString& driverName) {
    if (driverName == u"QPSQL")
        return field.typeID() == PgNumericOid;
    if (driverName == u"QODBC")
        return field.typeID() == SQL_NUMERIC || field.typeID() == SQL_DECIMAL;
    return false;
}

TFieldType FromMetaType(int typeId) {
    switch (typeId) {
    case QMetaType::Bool:
        return TFieldType::ftBoolean;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return TFieldType::ftSmallint;
    case QMetaType::Int:
    case QMetaType::UInt:
        return TFieldType::ftInteger;
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return TFieldType::ftLargeint;
    case QMetaType::Float:
    case QMetaType::Double:
        return TFieldType::ftFloat;
    case QMetaType::QDate:
        return TFieldType::ftDate;
    case QMetaType::QTime:
        return TFieldType::ftTime;
    case QMetaType::QDateTime:
        return TFieldType::ftDateTime;
    case QMetaType::QByteArray:
        return TFieldType::ftBlob;
    case QMetaType::QString:
        return TFieldType::ftString;
    default:
        return TFieldType::ftUnknown;
    }
}

} // namespace

TFieldType SqliteDeclaredType(const QString& declaredType) {
    // SQLite's affinity rules, in their order, then the date names it leaves to the caller.
    const QString type = declaredType.toUpper();
    if (type.isEmpty())
        return TFieldType::ftUnknown;
    // INT is looked for first and anywhere in the name, so it wins over the names below: "POINT"
    // is ftInteger. The widths are told apart only within this branch: "BIGINT" gives ftLargeint,
    // "TINYINT(1)" ftSmallint, "MEDIUMINT" ftInteger.
    if (type.contains(u"INT")) {
        if (type.contains(u"BIGINT"))
            return TFieldType::ftLargeint;
        if (type.contains(u"SMALLINT") || type.contains(u"TINYINT"))
            return TFieldType::ftSmallint;
        return TFieldType::ftInteger;
    }
    if (type.contains(u"CHAR") || type.contains(u"CLOB") || type.contains(u"TEXT"))
        return TFieldType::ftString;
    if (type.contains(u"BLOB"))
        return TFieldType::ftBlob;
    if (type.contains(u"REAL") || type.contains(u"FLOA") || type.contains(u"DOUB"))
        return TFieldType::ftFloat;
    // The longer names have to be tried before their own beginnings: "DATETIME" also starts with
    // "DATE" and "TIMESTAMP" with "TIME", and would be typed there as a date or a time alone.
    if (type.startsWith(u"DATETIME") || type.startsWith(u"TIMESTAMP"))
        return TFieldType::ftDateTime;
    if (type.startsWith(u"DATE"))
        return TFieldType::ftDate;
    if (type.startsWith(u"TIME"))
        return TFieldType::ftTime;
    if (type.startsWith(u"BOOL"))
        return TFieldType::ftBoolean;
    // Only the start is compared, so a precision may follow: "DECIMAL(10,2)" is ftBCD.
    if (type.startsWith(u"DECIMAL") || type.startsWith(u"NUMERIC"))
        return TFieldType::ftBCD;
    return TFieldType::ftUnknown;
}

TFieldType PostgresFieldType(unsigned typeOid) {
    switch (typeOid) {
    case PgBoolOid:
        return TFieldType::ftBoolean;
    case PgByteaOid:
        return TFieldType::ftBlob;
    case PgInt8Oid:
        return TFieldType::ftLargeint;
    case PgInt2Oid:
    case PgInt4Oid:
    case PgRegprocOid:
    case PgOidOid:
    case PgXidOid:
    case PgCidOid:
        return TFieldType::ftInteger;
    case PgFloat4Oid:
    case PgFloat8Oid:
        return TFieldType::ftFloat;
    case PgNumericOid:
        return TFieldType::ftBCD;
    case PgDateOid:
        return TFieldType::ftDate;
    case PgTimeOid:
    case PgTimeTzOid:
        return TFieldType::ftTime;
    case PgTimestampOid:
    case PgTimestampTzOid:
        return TFieldType::ftDateTime;
    // Text types have no case of their own: they and any type not listed above become ftString.
    default:
        return TFieldType::ftString;
    }
}

TFieldType OdbcFieldType(int sqlType) {
    switch (sqlType) {
    case SQL_BIT:
        return TFieldType::ftBoolean;
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_TINYINT:
        return TFieldType::ftInteger;
    case SQL_BIGINT:
        return TFieldType::ftLargeint;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return TFieldType::ftFloat;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return TFieldType::ftBCD;
    // ODBC 2 and ODBC 3 give dates, times and timestamps different codes, so both are listed for
    // each.
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return TFieldType::ftDate;
    case SQL_TIME:
    case SQL_TYPE_TIME:
        return TFieldType::ftTime;
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return TFieldType::ftDateTime;
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    case SQL_GUID:
        return TFieldType::ftString;
    default: // binary, and what Qt's driver reads as bytes
        return TFieldType::ftBlob;
    }
}

TFieldType FieldTypeFor(const QSqlField& field, const QString& driverName) {
    // Has to come before the meta type is used, which would make the column an integer one.
    if (driverName == u"QODBC" && field.typeID() == SQL_BIT)
        return TFieldType::ftBoolean; // Qt reads bits as integers
    const TFieldType type = FromMetaType(field.metaType().id());
    // Only a floating-point result is refined: a numeric column that QPSQL reports as Double goes
    // from ftFloat to ftBCD, while a float8 column stays ftFloat.
    if (type == TFieldType::ftFloat && IsDecimal(field, driverName))
        return TFieldType::ftBCD;
    return type;
}

} // namespace zr
