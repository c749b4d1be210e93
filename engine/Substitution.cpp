#include "ZRPrinterData.h"

#include "../platform/Exception.h"
#include "../platform/db/NumberLiterals.h"
#include "../platform/db/SqlValuePlacement.h"
#include "../platform/db/TADOQuery.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <optional>

namespace zr {

namespace {

// A placeholder's name, ":PARA1" or ":DATA12", built on the stack: names are made for every
// parameter and field of every statement.
class PlaceholderName {
public:
    PlaceholderName(QStringView prefix, int number) {
        std::copy(prefix.begin(), prefix.end(), chars_);
        size_ = prefix.size();
        char digits[12];
        const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        for (const char* digit = digits; digit != end; ++digit)
            chars_[size_++] = QLatin1Char(*digit);
    }
    QStringView View() const { return QStringView(chars_, size_); }

private:
    QChar chars_[24];
    qsizetype size_ = 0;
};

// The first occurrence of placeholder in text at or after from, in any letter case, or -1.
// Every placeholder begins with ':', which no other character matches in any case, so only
// the text's colons are compared.
qsizetype FindPlaceholder(QStringView text, QStringView placeholder, qsizetype from) {
    for (qsizetype at = from; (at = text.indexOf(u':', at)) >= 0; ++at)
        if (text.sliced(at).startsWith(placeholder, Qt::CaseInsensitive))
            return at;
    return -1;
}

// Puts values into a plain text as they stand.
struct PlainPlacement {
    QString operator()(QString& text, qsizetype at, QStringView placeholder,
                       const QString& value) const {
        text.replace(at, placeholder.size(), value);
        return value;
    }
};

// Places values into an SQL statement so that they cannot change what it does.
struct SqlPlacement {
    SqlDialect Dialect;
    QString operator()(QString& text, qsizetype at, QStringView placeholder,
                       const QString& value) const {
        return PlaceSqlValue(text, at, placeholder, value, Dialect);
    }
};

// A statement that cannot be bound, which then runs as its text.
struct NotBindable {};

// The characters that mark a bound value in the statement while it is expanded: the first,
// then one for the value's index. Texts holding them are not bound.
constexpr char16_t BoundMark = 0xE000;
constexpr char16_t BoundIndex = 0xE001;
constexpr qsizetype MaxBound = 256;

bool HasBoundMarks(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= BoundMark && c.unicode() < BoundIndex + MaxBound;
    });
}

// Whether the characters either side of a placeholder keep a `?` in its place apart from
// the code around, as they keep its number apart; a sign that begins the value must not join
// an operator before it either ("- -1" reads as a comment, "%-1" as one operator).
bool StandsApart(QStringView text, qsizetype at, qsizetype size, QStringView value) {
    const auto joins = [](QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$' || c == u'@' ||
               c == u'#' || c == u':' || c == u'?' || HasBoundMarks(QStringView(&c, 1));
    };
    const auto isOperator = [](QChar c) { return QStringView(u"+-*/<>=~!%^&|`").contains(c); };
    const bool signed_ = value.startsWith(u'-') || value.startsWith(u'+');
    return (at == 0 || (!joins(text[at - 1]) && !(signed_ && isOperator(text[at - 1])))) &&
           (at + size >= text.size() || !joins(text[at + size]));
}

// Leaves each single number outside quotes as a mark for a bound value; places the others as
// SqlPlacement does. Raises NotBindable for another value outside quotes, and for a number
// that would read otherwise than a parameter in its place: joined to the code around, or as
// a column's position.
class BoundPlacement {
public:
    explicit BoundPlacement(SqlDialect dialect) : dialect_(dialect) {}

    QString operator()(QString& text, qsizetype at, QStringView placeholder, const QString& value) {
        if (HasBoundMarks(value))
            throw NotBindable();
        if (!StandsOutsideQuotes(text, at, dialect_))
            return PlaceSqlValue(text, at, placeholder, value, dialect_);
        if (!SingleNumberLiteral(value) || !StandsApart(text, at, placeholder.size(), value) ||
            MayStandAsColumnPosition(text, at, dialect_) || values_.size() == MaxBound)
            throw NotBindable();
        const QChar marks[] = {QChar(BoundMark), QChar(char16_t(BoundIndex + values_.size()))};
        const QString mark(marks, 2);
        values_.push_back(value);
        text.replace(at, placeholder.size(), mark);
        return mark;
    }

    // The expanded statement split at its marks, its values in the order they stand in.
    std::optional<TBoundStatement> Bound(const QString& text) const {
        if (values_.isEmpty())
            return std::nullopt;
        TBoundStatement bound;
        qsizetype from = 0;
        for (qsizetype at; (at = text.indexOf(QChar(BoundMark), from)) >= 0; from = at + 2) {
            bound.Parts.push_back(text.sliced(from, at - from));
            bound.Values.push_back(values_[text[at + 1].unicode() - BoundIndex]);
        }
        bound.Parts.push_back(text.sliced(from));
        return bound;
    }

private:
    SqlDialect dialect_;
    QStringList values_;
};

// Replaces every occurrence of placeholder, in any letter case, by value, put in by place.
// An unset value raises at its first occurrence. After each replacement the search goes on
// from just before the inserted text, which finds what a search from the start would find;
// an inserted text that holds the placeholder itself is passed over, so the expansion ends.
template <typename Place>
void Replace(QString& text, QStringView placeholder, const std::optional<QString>& value,
             Place& place) {
    qsizetype from = 0;
    for (qsizetype at; (at = FindPlaceholder(text, placeholder, from)) >= 0;) {
        if (!value)
            throw EVariantError(QCoreApplication::translate(
                                    "ZRPrinterData", "Invalid variant operation: %1 has no value")
                                    .arg(placeholder));
        const QString inserted = place(text, at, placeholder, *value);
        from = FindPlaceholder(inserted, placeholder, 0) >= 0
                   ? at + inserted.size()
                   : std::max<qsizetype>(0, at - placeholder.size() + 1);
    }
}

template <typename Place>
QString ExpandParamsOf(const TZRPrinterData& job, const QString& text, Place& place) {
    QString result = text;
    if (!result.contains(u':')) // no placeholder, nothing to search nine times for
        return result;
    for (int i = 1; i <= 9; ++i)
        Replace(result, PlaceholderName(u":PARA", i).View(), job.Params[i], place);
    return result;
}

template <typename Place>
QString ExpandFieldsOf(const TZRPrinterData& job, const QString& text, const TADOQuery* fields,
                       Place& place) {
    QString work = text;
    if (fields)
        for (int i = fields->FieldCount() - 1; i >= 0; --i) {
            const PlaceholderName placeholder(u":DATA", i);
            if (FindPlaceholder(work, placeholder.View(), 0) >= 0)
                Replace(work, placeholder.View(), fields->Fields(i).AsString(), place);
        }
    return ExpandParamsOf(job, work, place);
}

} // namespace

QString TZRPrinterData::ExpandParams(const QString& text) const {
    PlainPlacement place;
    return ExpandParamsOf(*this, text, place);
}

QString TZRPrinterData::ExpandParams(const QString& text, SqlDialect sql) const {
    SqlPlacement place{sql};
    return ExpandParamsOf(*this, text, place);
}

QString TZRPrinterData::ExpandFields(const QString& text, const TADOQuery* fields) const {
    PlainPlacement place;
    return ExpandFieldsOf(*this, text, fields, place);
}

QString TZRPrinterData::ExpandFields(const QString& text, const TADOQuery* fields,
                                     SqlDialect sql) const {
    SqlPlacement place{sql};
    return ExpandFieldsOf(*this, text, fields, place);
}

std::optional<TBoundStatement>
TZRPrinterData::BindFields(const QString& text, const TADOQuery* fields, SqlDialect sql) const {
    if (text.contains(u'?') || HasBoundMarks(text))
        return std::nullopt;
    BoundPlacement place(sql);
    try {
        return place.Bound(ExpandFieldsOf(*this, text, fields, place));
    } catch (const NotBindable&) {
        return std::nullopt;
    }
}

} // namespace zr
