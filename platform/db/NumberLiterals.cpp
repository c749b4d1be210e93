/*
 * Decides from a number's text alone which type a database would give it, with the 64-bit parse in
 * IntegerLiteral as the dividing line for PostgreSQL's types.
 */
#include "NumberLiterals.h"

#include "SqlValuePlacement.h"

#include <limits>

namespace zr {

namespace {

bool HasPointOrExponent(QStringView literal) {
    return literal.contains(u'.') || literal.contains(u'e', Qt::CaseInsensitive);
}

constexpr PgLiteralType Int4{23, "int4"};
constexpr PgLiteralType Int8{20, "int8"};
constexpr PgLiteralType Numeric{1700, "numeric"};

} // namespace

std::optional<QString> SingleNumberLiteral(QStringView value) {
    const QStringView number = value.trimmed();
    // A list such as "1, 2" passes IsNumberList, so a separator left after trimming rules it out.
    if (number.isEmpty() || !IsNumberList(value) || number.contains(u' ') ||
        number.contains(u'\t') || number.contains(u','))
        return std::nullopt;
    return number.toString();
}

std::optional<qint64> IntegerLiteral(QStringView literal) {
    if (HasPointOrExponent(literal))
        return std::nullopt;
    bool ok = false;
    const qint64 integer = literal.toLongLong(&ok);
    return ok ? std::optional<qint64>(integer) : std::nullopt;
}

PgLiteralType PostgresLiteralType(QStringView literal) {
    const std::optional<qint64> integer = IntegerLiteral(literal);
    // Besides "2.5" and "1e3", this takes integers too large for 64 bits, such as
    // "9223372036854775808".
    if (!integer)
        return Numeric;
    // The server negates the digits' number before typing it: "-2147483648" is an int4.
    const bool fits32 = *integer >= std::numeric_limits<qint32>::min() &&
                        *integer <= std::numeric_limits<qint32>::max();
    return fits32 ? Int4 : Int8;
}

const char* PostgresLiteralTypeName(unsigned oid) {
    // An OID other than these two gives "numeric", so pass only OIDs that PostgresLiteralType
    // returned.
    for (const PgLiteralType& type : {Int4, Int8})
        if (type.Oid == oid)
            return type.Name;
    return Numeric.Name;
}

} // namespace zr
