#include "ZRPrinterData.h"

#include "../platform/Exception.h"
#include "../platform/db/SqlValuePlacement.h"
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

// Replaces every occurrence of placeholder, in any letter case, by value: as it stands, or
// placed into an SQL statement of the dialect. An unset value raises at its first occurrence.
// After each replacement the search goes on from just before the inserted text, which finds
// what a search from the start would find; an inserted text that holds the placeholder itself
// is passed over, so the expansion ends.
void Replace(QString& text, QStringView placeholder, const std::optional<QString>& value,
             std::optional<SqlDialect> sql) {
    qsizetype from = 0;
    for (qsizetype at; (at = FindPlaceholder(text, placeholder, from)) >= 0;) {
        if (!value)
            throw EVariantError(
                QStringLiteral("Invalid variant operation: %1 has no value").arg(placeholder));
        QString inserted;
        if (sql) {
            inserted = PlaceSqlValue(text, at, placeholder, *value, *sql);
        } else {
            inserted = *value;
            text.replace(at, placeholder.size(), inserted);
        }
        from = FindPlaceholder(inserted, placeholder, 0) >= 0
                   ? at + inserted.size()
                   : std::max<qsizetype>(0, at - placeholder.size() + 1);
    }
}

QString ExpandParamsOf(const TZRPrinterData& job, const QString& text,
                       std::optional<SqlDialect> sql) {
    QString result = text;
    if (!result.contains(u':')) // no placeholder, nothing to search nine times for
        return result;
    for (int i = 1; i <= 9; ++i)
        Replace(result, PlaceholderName(u":PARA", i).View(), job.Params[i], sql);
    return result;
}

QString ExpandFieldsOf(const TZRPrinterData& job, const QString& text, const TADOQuery* fields,
                       std::optional<SqlDialect> sql) {
    QString work = text;
    if (fields)
        for (int i = fields->FieldCount() - 1; i >= 0; --i) {
            const PlaceholderName placeholder(u":DATA", i);
            if (FindPlaceholder(work, placeholder.View(), 0) >= 0)
                Replace(work, placeholder.View(), fields->Fields(i).AsString(), sql);
        }
    return ExpandParamsOf(job, work, sql);
}

} // namespace

QString TZRPrinterData::ExpandParams(const QString& text) const {
    return ExpandParamsOf(*this, text, std::nullopt);
}

QString TZRPrinterData::ExpandParams(const QString& text, SqlDialect sql) const {
    return ExpandParamsOf(*this, text, sql);
}

QString TZRPrinterData::ExpandFields(const QString& text, const TADOQuery* fields) const {
    return ExpandFieldsOf(*this, text, fields, std::nullopt);
}

QString TZRPrinterData::ExpandFields(const QString& text, const TADOQuery* fields,
                                     SqlDialect sql) const {
    return ExpandFieldsOf(*this, text, fields, sql);
}

} // namespace zr
