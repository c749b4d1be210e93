/*
 * Walks two JSON values side by side and writes a line for each difference, with the path to it.
 * JsonDiff starts Compare with an empty path; Compare descends while both sides are objects or
 * both are arrays, and otherwise compares the values whole. The lines gathered so far are passed
 * down through the recursion, so the limit holds for the whole comparison.
 */
#include "JsonDiff.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zr::test {

namespace {

QString Show(const QJsonValue& value) {
    if (value.isUndefined())
        return QStringLiteral("nothing");
    if (value.isObject() || value.isArray()) {
        const QJsonDocument document =
            value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray());
        // Cuts a large value to 120 characters, so the shown JSON may end in the middle.
        return QString::fromUtf8(document.toJson(QJsonDocument::Compact)).left(120);
    }
    // QJsonDocument takes only an object or an array at its top, so a plain value is wrapped in an
    // array and the brackets are cut off again: ["Kund"] becomes "Kund" with its quotes.
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

void Compare(const QString& path, const QJsonValue& expected, const QJsonValue& actual,
             QStringList& lines, int maxLines) {
    // Tested on every entry, and each call adds at most one line of its own before going deeper,
    // so the limit is not exceeded.
    if (lines.size() >= maxLines)
        return;
    if (expected.isObject() && actual.isObject()) {
        const QJsonObject e = expected.toObject(), a = actual.toObject();
        // The keys of both sides, so a field found on one side only is compared with an undefined
        // value and shown as "nothing". Sorting fixes the order of the lines.
        QStringList keys = e.keys() + a.keys();
        keys.removeDuplicates();
        keys.sort();
        for (const QString& key : keys)
            Compare(path.isEmpty() ? key : path + u'.' + key, e.value(key), a.value(key), lines,
                    maxLines);
    } else if (expected.isArray() && actual.isArray()) {
        const QJsonArray e = expected.toArray(), a = actual.toArray();
        if (e.size() != a.size())
            lines << QStringLiteral("%1: expected %2 elements, got %3")
                         .arg(path)
                         .arg(e.size())
                         .arg(a.size());
        // Runs to the longer length; at() past the end gives an undefined value. With 1 element
        // against 0, the length line is followed by one for [0].
        for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i)
            Compare(QStringLiteral("%1[%2]").arg(path).arg(i), e.at(i), a.at(i), lines, maxLines);
    } else if (expected != actual) {
        // One arg call with all three texts fills the places in a single pass, so a "%2" inside a
        // value is left alone.
        lines << QStringLiteral("%1: expected %2, got %3").arg(path, Show(expected), Show(actual));
    }
}

} // namespace

QStringList JsonDiff(const QJsonValue& expected, const QJsonValue& actual, int maxLines) {
    QStringList lines;
    Compare({}, expected, actual, lines, maxLines);
    return lines;
}

} // namespace zr::test
