/*
 * Turns "Key=Value;..." text into an ordered list of pairs and answers lookups in it. Parse walks
 * the text once with a single position, leaves quoted values to ReadQuoted and stores each pair
 * through Set, which keeps a key once whatever its case. A malformed item ends the parse with an
 * exception, so no partly filled list comes out.
 */
#include "ConnectionString.h"

#include "../Exception.h"

#include <QCoreApplication>

namespace zr {

namespace {

// The caller's phrase goes in last, so a "%1" inside a key is shown as written and not taken for a
// placeholder.
EDatabaseError ParseError(int item, const QString& what) {
    return EDatabaseError(
        QCoreApplication::translate("TADOConnection", "Invalid connection string: item %1 %2")
            .arg(item)
            .arg(what));
}

// Reads a quoted value starting at text[pos] (the quote); leaves pos after the closing quote.
QString ReadQuoted(const QString& text, qsizetype& pos, int item, const QString& key) {
    const QChar quote = text[pos++];
    QString value;
    while (pos < text.size()) {
        if (text[pos] == quote) {
            // A doubled quote adds one and reading goes on: "a""b" gives a"b. The other kind of
            // quote is an ordinary character here.
            if (pos + 1 < text.size() && text[pos + 1] == quote) {
                value += quote;
                pos += 2;
                continue;
            }
            ++pos;
            return value;
        }
        value += text[pos++];
    }
    throw ParseError(item, QCoreApplication::translate("TADOConnection",
                                                       "('%1'): the value has no closing quote")
                               .arg(key));
}

} // namespace

ConnectionString ConnectionString::Parse(const QString& text) {
    ConnectionString result;
    qsizetype pos = 0;
    for (int item = 1; pos < text.size(); ++item) {
        const qsizetype equals = text.indexOf(u'=', pos);
        const qsizetype semicolon = text.indexOf(u';', pos);
        // With no '=' before the next ';' the piece is not a pair. A blank one is passed over but
        // still counted, so in "A=1;;B" the error names item 3.
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            const qsizetype end = semicolon < 0 ? text.size() : semicolon;
            if (!QStringView(text).sliced(pos, end - pos).trimmed().isEmpty())
                throw ParseError(item, QCoreApplication::translate("TADOConnection", "has no '='"));
            pos = end + 1;
            continue;
        }
        const QString key = text.sliced(pos, equals - pos).trimmed();
        if (key.isEmpty())
            throw ParseError(
                item, QCoreApplication::translate("TADOConnection", "has no key before '='"));
        pos = equals + 1;
        while (pos < text.size() && text[pos].isSpace())
            ++pos;
        QString value;
        if (pos < text.size() && (text[pos] == u'"' || text[pos] == u'\'')) {
            value = ReadQuoted(text, pos, item, key);
            while (pos < text.size() && text[pos].isSpace())
                ++pos;
            if (pos < text.size() && text[pos] != u';')
                throw ParseError(item, QCoreApplication::translate(
                                           "TADOConnection", "('%1'): text after the closing quote")
                                           .arg(key));
        } else {
            // An unquoted value runs to the next ';', so it may hold '='. "Key=" gives an empty
            // value, which is stored all the same.
            const qsizetype end = text.indexOf(u';', pos);
            value = text.sliced(pos, (end < 0 ? text.size() : end) - pos).trimmed();
            pos = end < 0 ? text.size() : end;
        }
        ++pos; // the ';'
        result.Set(key, value);
    }
    return result;
}

// Replacing keeps the place and spelling of the first key: "A=1;B=2;a=3" gives A=3, B=2.
void ConnectionString::Set(const QString& key, const QString& value) {
    for (auto& item : items_) {
        if (item.first.compare(key, Qt::CaseInsensitive) == 0) {
            item.second = value;
            return;
        }
    }
    items_.append({key, value});
}

bool ConnectionString::Contains(QStringView key) const {
    for (const auto& item : items_)
        if (item.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ConnectionString::Value(QStringView key) const {
    for (const auto& item : items_)
        if (item.first.compare(key, Qt::CaseInsensitive) == 0)
            return item.second;
    return {};
}

// Presence decides, not content: a key with an empty value hides the ones after it.
QString ConnectionString::FirstValue(std::initializer_list<QStringView> keys) const {
    for (QStringView key : keys)
        if (Contains(key))
            return Value(key);
    return {};
}

} // namespace zr
