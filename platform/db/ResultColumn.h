#pragma once

#include "TFieldType.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>
#include <vector>

class QVariant;

namespace zr {

// What one kept value is; a column may mix them (SQLite types its values, not its columns).
enum class CellKind : std::uint8_t {
    Null,
    Integer,
    Float,
    Decimal, // the exact text the server gave, "." as decimal separator
    Text,
    Blob, // the bytes, one character each
    Date,
    Time,
    DateTime,
    Boolean
};

// Whether every byte is an ASCII character (which reads the same in every encoding).
bool IsAscii(QByteArrayView bytes);

// One column of a kept result, stored compactly: a kind byte and an 8-byte value per row,
// texts in one shared character buffer with their end offsets.
class ResultColumn {
public:
    ResultColumn(QString name, TFieldType type);

    const QString& Name() const { return name_; }
    TFieldType Type() const { return type_; }
    void SetType(TFieldType type) { type_ = type; }

    // Appends a driver's value; the column's type tells a decimal's text from a plain text
    // and a date text of SQLite from other text.
    void Append(const QVariant& value);
    void AppendNull();
    // A boolean when the column's type is ftBoolean (drivers give booleans as 0 and 1).
    void AppendInteger(qint64 value);
    void AppendFloat(double value);
    void AppendBlob(QByteArrayView bytes);
    // A decimal, a number, a date or plain text, by the column's type.
    void AppendText(QStringView text);
    // The same for a text of ASCII characters, copied without a conversion where it is kept as
    // text.
    void AppendAsciiText(QLatin1StringView text);
    // The same for a text in UTF-8.
    void AppendUtf8Text(QByteArrayView text);
    void AppendDate(const QDate& date);
    void AppendTime(const QTime& time);
    // A wall-clock time, free of any time zone.
    void AppendDateTime(const QDate& date, const QTime& time);

    qsizetype Count() const { return qsizetype(kinds_.size()); }
    CellKind Kind(qsizetype row) const { return kinds_[std::size_t(row)]; }
    qint64 Integer(qsizetype row) const { return values_[std::size_t(row)]; }
    double Float(qsizetype row) const;
    QStringView Text(qsizetype row) const;
    QDate Date(qsizetype row) const;
    QTime Time(qsizetype row) const;
    bool Boolean(qsizetype row) const { return values_[std::size_t(row)] != 0; }

    // Gives back the buffers' spare capacity once the column is complete; the room for the
    // first few values every column starts with stays.
    void Squeeze();
    // The bytes the column holds, buffers' spare capacity included.
    std::size_t MemoryBytes() const;

private:
    void Add(CellKind kind, qint64 value);
    void AddText(CellKind kind, QStringView text);
    void AddText(CellKind kind, QLatin1StringView text);
    void EndText(CellKind kind);
    bool AddDateText(QStringView text);

    QString name_;
    TFieldType type_;
    std::vector<CellKind> kinds_;
    std::vector<qint64> values_; // integer, double bits, text index, day or milliseconds
    QString chars_;
    std::vector<qsizetype> textEnds_;
};

} // namespace zr
