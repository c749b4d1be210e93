/*
 * Stores a column's values as they come from a driver and gives them back by row. The Append
 * methods choose a kind from the value and the column's type, and end in Add, which writes one
 * kind and one 64-bit number per row. Numbers, dates and times fit in that number; for texts and
 * blobs it is an index into a buffer of their own. The readers such as Text and Date undo this and
 * do not check the kind, so a caller asks Kind first.
 */
#include "ResultColumn.h"

#include <QDateTime>
#include <QVariant>
#include <algorithm>
#include <bit>
#include <limits>

namespace zr {

namespace {

constexpr qint64 MsecsPerDay = 86400000;

// Most results of a grouped report hold a few records; room for them from the start spares
// each buffer several reallocations while it grows one value at a time.
constexpr std::size_t InitialRoom = 8;

} // namespace

bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

ResultColumn::ResultColumn(QString name, TFieldType type) : name_(std::move(name)), type_(type) {
    kinds_.reserve(InitialRoom);
    values_.reserve(InitialRoom);
}

// A row is added only here: both vectors grow together, so kinds_[row] and values_[row] belong to
// the same row. A text or blob must be in its buffer before this call, as value is then its index
// there.
void ResultColumn::Add(CellKind kind, qint64 value) {
    kinds_.push_back(kind);
    values_.push_back(value);
}

void ResultColumn::AddText(CellKind kind, QStringView text) {
    chars_.append(text);
    EndText(kind);
}

void ResultColumn::AddText(CellKind kind, QLatin1StringView text) {
    chars_.append(text);
    EndText(kind);
}

// The text just appended to the character buffer becomes the next value.
void ResultColumn::EndText(CellKind kind) {
    if (textEnds_.empty())
        textEnds_.reserve(InitialRoom);
    // A text is known by its end and starts where the one before it ends. After "ab", a null and
    // "cde" the ends are 2 and 5 and the values 0, 0 and 1, so a text's index is not its row.
    textEnds_.push_back(chars_.size());
    Add(kind, qint64(textEnds_.size() - 1));
}

void ResultColumn::AppendDate(const QDate& date) {
    Add(CellKind::Date, date.toJulianDay());
}

void ResultColumn::AppendTime(const QTime& time) {
    Add(CellKind::Time, time.msecsSinceStartOfDay());
}

// For 2000-01-01 01:00 the day is 2451545 and the value 2451545 * 86400000 + 3600000 =
// 211813491600000; Date and Time get the parts back by division and remainder.
void ResultColumn::AppendDateTime(const QDate& date, const QTime& time) {
    // The day and the milliseconds of it.
    Add(CellKind::DateTime, date.toJulianDay() * MsecsPerDay + time.msecsSinceStartOfDay());
}

// SQLite keeps dates as ISO text in columns declared DATE, TIME, DATETIME or TIMESTAMP.
bool ResultColumn::AddDateText(QStringView text) {
    // False means that nothing was appended, so the caller can still keep the text as it stands
    // without adding a second row.
    if (type_ == TFieldType::ftDate) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            AppendDate(date);
        return date.isValid();
    }
    if (type_ == TFieldType::ftTime) {
        const QTime time = QTime::fromString(text, Qt::ISODateWithMs);
        if (time.isValid())
            AppendTime(time);
        return time.isValid();
    }
    // Date and time read apart: a wall-clock time needs no time zone (nor its gaps).
    const bool withTime = text.size() > 10 && (text[10] == u'T' || text[10] == u' ');
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    const QTime time =
        withTime ? QTime::fromString(text.sliced(11), Qt::ISODateWithMs) : QTime(0, 0);
    // Ten characters alone are a date at midnight; a longer text with neither T nor a space after
    // the date, such as "2024-05-06x", is refused rather than cut.
    const bool valid = date.isValid() && time.isValid() && (withTime || text.size() == 10);
    if (valid)
        AppendDateTime(date, time);
    return valid;
}

void ResultColumn::AppendNull() {
    Add(CellKind::Null, 0);
}

void ResultColumn::AppendInteger(qint64 value) {
    if (type_ == TFieldType::ftBoolean)
        Add(CellKind::Boolean, value != 0 ? 1 : 0);
    else
        Add(CellKind::Integer, value);
}

void ResultColumn::AppendFloat(double value) {
    // The bits are kept, not a rounded number, so Float returns exactly the value given.
    Add(CellKind::Float, std::bit_cast<qint64>(value));
}

void ResultColumn::AppendBlob(QByteArrayView bytes) {
    blobs_.push_back(bytes.toByteArray());
    blobBytes_ += std::size_t(bytes.size());
    Add(CellKind::Blob, qint64(blobs_.size() - 1));
}

// Text: a decimal or floating-point value kept exactly by the driver, a date of SQLite, or
// plain text.
void ResultColumn::AppendText(QStringView text) {
    switch (type_) {
    case TFieldType::ftBCD:
        AddText(CellKind::Decimal, text);
        return;
    case TFieldType::ftFloat: {
        bool ok = false;
        const double number = text.toDouble(&ok);
        // A text that does not read as a number is kept as text, so its row is not lost.
        if (ok)
            AppendFloat(number);
        else
            AddText(CellKind::Text, text);
        return;
    }
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
        if (!AddDateText(text))
            AddText(CellKind::Text, text);
        return;
    default:
        AddText(CellKind::Text, text);
    }
}

void ResultColumn::AppendAsciiText(QLatin1StringView text) {
    switch (type_) {
    case TFieldType::ftBCD:
        AddText(CellKind::Decimal, text);
        return;
    case TFieldType::ftFloat:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
        // These types are parsed from UTF-16, hence the conversion; the temporary string lives
        // until AppendText returns.
        AppendText(QString(text));
        return;
    default:
        AddText(CellKind::Text, text);
    }
}

void ResultColumn::AppendUtf8Text(QByteArrayView text) {
    // Bytes below 0x80 are the same in Latin-1 and UTF-8, so an ASCII text can skip the decoding.
    if (IsAscii(text))
        AppendAsciiText(QLatin1StringView(text));
    else
        AppendText(QString::fromUtf8(text));
}

// A null is for the caller to tell apart and pass to AppendNull: no case here adds a Null cell.
void ResultColumn::Append(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        Add(CellKind::Boolean, value.toBool() ? 1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        AppendInteger(value.toLongLong());
        return;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // A signed 64-bit cell ends at 9223372036854775807; 9223372036854775808 is kept as decimal
        // text instead of turning negative.
        if (value.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))
            Add(CellKind::Integer, value.toLongLong());
        else
            AddText(CellKind::Decimal, value.toString());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        AppendFloat(value.toDouble());
        return;
    case QMetaType::QDate:
        AppendDate(value.toDate());
        return;
    case QMetaType::QTime:
        AppendTime(value.toTime());
        return;
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        AppendDateTime(dateTime.date(), dateTime.time());
        return;
    }
    case QMetaType::QByteArray:
        AppendBlob(value.toByteArray());
        return;
    default:
        AppendText(value.toString());
    }
}

double ResultColumn::Float(qsizetype row) const {
    return std::bit_cast<double>(values_[std::size_t(row)]);
}

// Only for a row kept as text or decimal, since the value of another kind is no text index. The
// view points into chars_, so a later append or Squeeze may leave it dangling.
QStringView ResultColumn::Text(qsizetype row) const {
    const auto index = std::size_t(values_[std::size_t(row)]);
    const qsizetype start = index == 0 ? 0 : textEnds_[index - 1];
    return QStringView(chars_).sliced(start, textEnds_[index] - start);
}

const QByteArray& ResultColumn::Blob(qsizetype row) const {
    return blobs_[std::size_t(values_[std::size_t(row)])];
}

QDate ResultColumn::Date(qsizetype row) const {
    const qint64 value = values_[std::size_t(row)];
    return QDate::fromJulianDay(Kind(row) == CellKind::DateTime ? value / MsecsPerDay : value);
}

QTime ResultColumn::Time(qsizetype row) const {
    const qint64 value = values_[std::size_t(row)];
    return QTime::fromMSecsSinceStartOfDay(
        int(Kind(row) == CellKind::DateTime ? value % MsecsPerDay : value));
}

void ResultColumn::Squeeze() {
    // Columns that never outgrew their first room are left alone, which spares small results a
    // reallocation.
    if (kinds_.capacity() > InitialRoom) {
        kinds_.shrink_to_fit();
        values_.shrink_to_fit();
    }
    if (textEnds_.capacity() > InitialRoom)
        textEnds_.shrink_to_fit();
    blobs_.shrink_to_fit();
    chars_.squeeze();
}

// Counts capacity rather than size, so the figure can fall after Squeeze. Blobs count as their
// QByteArray objects plus their bytes; the column's name is left out.
std::size_t ResultColumn::MemoryBytes() const {
    return kinds_.capacity() * sizeof(CellKind) + values_.capacity() * sizeof(qint64) +
           std::size_t(chars_.capacity()) * sizeof(QChar) +
           textEnds_.capacity() * sizeof(qsizetype) + blobs_.capacity() * sizeof(QByteArray) +
           blobBytes_;
}

} // namespace zr
