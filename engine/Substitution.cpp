#include "ZRPrinterData.h"

#include "../platform/Exception.h"
#include "../platform/db/TADOQuery.h"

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

// Whether position at of an SQL text lies inside a '...' literal: an odd number of quotes
// stands before it (a doubled quote inside a literal counts twice and changes nothing).
bool InsideLiteral(const QString& text, qsizetype at) {
    return QStringView(text).first(at).count(u'\'') % 2 == 1;
}

// Replaces every occurrence of placeholder, in any letter case, by value; an unset value
// raises at its first occurrence. After each replacement the search goes on from just before
// the inserted value, which finds what a search from the start would find; a value that
// holds the placeholder itself is passed over, so the expansion ends.
void Replace(QString& text, QStringView placeholder, const std::optional<QString>& value,
             TZRPrinterData::TExpandTarget target) {
    qsizetype from = 0;
    for (qsizetype at; (at = FindPlaceholder(text, placeholder, from)) >= 0;) {
        if (!value)
            throw EVariantError(QStringLiteral("Invalid variant operation"));
        QString inserted = *value;
        if (target == TZRPrinterData::TExpandTarget::SqlStatement && InsideLiteral(text, at))
            inserted.replace(u'\'', QStringLiteral("''"));
        text.replace(at, placeholder.size(), inserted);
        from = FindPlaceholder(inserted, placeholder, 0) >= 0
                   ? at + inserted.size()
                   : std::max<qsizetype>(0, at - placeholder.size() + 1);
    }
}

} // namespace

QString TZRPrinterData::ExpandParams(const QString& text, TExpandTarget target) const {
    QString result = text;
    if (!result.contains(u':')) // no placeholder, nothing to search nine times for
        return result;
    for (int i = 1; i <= 9; ++i)
        Replace(result, PlaceholderName(u":PARA", i).View(), Params[i], target);
    return result;
}

QString TZRPrinterData::ExpandFields(const QString& text, const TADOQuery* fields,
                                     TExpandTarget target) const {
    QString work = text;
    if (fields)
        for (int i = fields->FieldCount() - 1; i >= 0; --i) {
            const PlaceholderName placeholder(u":DATA", i);
            if (FindPlaceholder(work, placeholder.View(), 0) >= 0)
                Replace(work, placeholder.View(), fields->Fields(i).AsString(), target);
        }
    return ExpandParams(work, target);
}

} // namespace zr
