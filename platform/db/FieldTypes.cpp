#include "FieldTypes.h"

#include <QSqlField>

namespace zr {

namespace {

// Native type codes: PostgreSQL type OIDs and ODBC SQL types.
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
constexpr int OdbcNumeric = 2;
constexpr int OdbcDecimal = 3;
constexpr int OdbcBit = -7;

bool IsDecimal(const QSqlField& field, const QString& driverName) {
    if (driverName == u"QPSQL")
        return field.typeID() == PgNumericOid;
    if (driverName == u"QODBC")
        return field.typeID() == OdbcNumeric || field.typeID() == OdbcDecimal;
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
    if (type.startsWith(u"DATETIME") || type.startsWith(u"TIMESTAMP"))
        return TFieldType::ftDateTime;
    if (type.startsWith(u"DATE"))
        return TFieldType::ftDate;
    if (type.startsWith(u"TIME"))
        return TFieldType::ftTime;
    if (type.startsWith(u"BOOL"))
        return TFieldType::ftBoolean;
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
    default:
        return TFieldType::ftString;
    }
}

TFieldType FieldTypeFor(const QSqlField& field, const QString& driverName) {
    if (driverName == u"QODBC" && field.typeID() == OdbcBit)
        return TFieldType::ftBoolean; // Qt reads bits as integers
    const TFieldType type = FromMetaType(field.metaType().id());
    if (type == TFieldType::ftFloat && IsDecimal(field, driverName))
        return TFieldType::ftBCD;
    return type;
}

} // namespace zr
