#include "ZRPrinterData.h"

#include "../platform/Exception.h"
#include "../platform/db/TADOQuery.h"

#include <algorithm>
#include <optional>

namespace zr {

namespace {

// Whether position at of an SQL text lies inside a '...' literal: an odd number of quotes
// stands before it (a doubled quote inside a literal counts twice and changes nothing).
bool InsideLiteral(const QString& text, qsizetype at) {
    return QStringView(text).first(at).count(u'\'') % 2 == 1;
}

// Replaces every occurrence of placeholder, in any letter case, by value; an unset value
// raises at its first occurrence. After each replacement the search goes on from just before
// the inserted value, which finds what a search from the start would find; a value that
// holds the placeholder itself is passed over, so the expansion ends.
void Replace(QString& text, const QString& placeholder, const std::optional<QString>& value,
             TZRPrinterData::TExpandTarget target) {
    qsizetype from = 0;
    for (qsizetype at; (at = text.indexOf(placeholder, from, Qt::CaseInsensitive)) >= 0;) {
        if (!value)
            throw EVariantError(QStringLiteral("Invalid variant operation"));
        QString inserted = *value;
        if (target == TZRPrinterData::TExpandTarget::SqlStatement && InsideLiteral(text, at))
            inserted.replace(u'\'', QStringLiteral("''"));
        text.replace(at, placeholder.size(), inserted);
        from = inserted.contains(placeholder, Qt::CaseInsensitive)
                   ? at + inserted.size()
                   : std::max<qsizetype>(0, at - placeholder.size() + 1);
    }
}

} // namespace

QString TZRPrinterData::ExpandParams(const QString& text, TExpandTarget target) const {
    QString result = text;
    for (int i = 1; i <= 9; ++i)
        Replace(result, QStringLiteral(":PARA%1").arg(i), Params[i], target);
    return result;
}

QString TZRPrinterData::ExpandFields(const QString& text, const TADOQuery* fields,
                                     TExpandTarget target) const {
    QString work = text;
    if (fields)
        for (int i = fields->FieldCount() - 1; i >= 0; --i) {
            const QString placeholder = QStringLiteral(":DATA%1").arg(i);
            if (work.contains(placeholder, Qt::CaseInsensitive))
                Replace(work, placeholder, fields->Fields(i).AsString(), target);
        }
    return ExpandParams(work, target);
}

} // namespace zr
