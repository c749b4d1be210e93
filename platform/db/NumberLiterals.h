#pragma once

#include <QString>
#include <optional>

namespace zr {

// How databases type a number written as a literal into a statement, so that a value bound in
// its place takes the type the literal would. A literal here is one number as IsNumberList
// reads it, without blanks: a sign, digits, a point with digits, an exponent ("-2.5e1").

// The value as a single number's literal, its blanks taken off; none for anything else (an
// empty value, a list, a text).
std::optional<QString> SingleNumberLiteral(QStringView value);

// The literal's integer when it has neither point nor exponent and fits 64 bits: SQLite's
// integer literals (any other number is a real, which SQLite converts from the text itself).
std::optional<qint64> IntegerLiteral(QStringView literal);

// A type PostgreSQL gives a literal: its type OID and its name.
struct PgLiteralType {
    unsigned Oid;
    const char* Name;
};

// PostgreSQL types a literal int4 when the number fits 32 bits, else int8 when it fits 64, else
// numeric (a minus sign before the digits counts); one with a point or an exponent is numeric.
PgLiteralType PostgresLiteralType(QStringView literal);
// The name of a type OID that PostgresLiteralType gives.
const char* PostgresLiteralTypeName(unsigned oid);

} // namespace zr
