/*
 * Makes the file path for one row by filling the placeholders of a pattern: {1} to {9} with the
 * row's values, {n} with its number. One regular expression decides for all the methods what a
 * placeholder is; other text, {0} or {10} included, is copied unchanged. Only the values pass
 * through SafeFileName, so a folder written in the pattern stays, while a slash in a value becomes
 * an underscore.
 */
#include "OutputPattern.h"

#include <QRegularExpression>

namespace zr {

namespace {

// Bounds one value, not the whole file name, to which the pattern's text and further values add.
constexpr qsizetype MaxNameBytes = 200;

const QRegularExpression& Placeholder() {
    static const QRegularExpression placeholder(QStringLiteral("\\{([1-9]|n)\\}"));
    return placeholder;
}

bool Unsafe(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"/\\:*?\"<>|").contains(c);
}

bool IsDeviceName(QStringView stem) {
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return device.match(stem).hasMatch();
}

// The text cut to at most limit bytes of UTF-8, between characters.
QString CutToBytes(const QString& text, qsizetype limit) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = text[i].unicode();
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        const qsizetype width = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (bytes + width > limit)
            return text.first(i);
        bytes += width;
        // A surrogate pair is one character of four bytes, so its second half is passed over and
        // never cut off.
        if (pair)
            ++i;
    }
    return text;
}

} // namespace

bool OutputPattern::Combined() const {
    return !Placeholder().match(pattern_).hasMatch();
}

int OutputPattern::HighestValue() const {
    int highest = 0;
    for (const QRegularExpressionMatch& match : Placeholder().globalMatch(pattern_))
        if (match.captured(1) != u"n")
            highest = std::max(highest, match.captured(1).toInt());
    return highest;
}

QString OutputPattern::PathOf(const QStringList& values, int number, int count) const {
    // Numbers are padded to the digits of count: 7 of 120 becomes 007.
    const int width = int(QString::number(count).size());
    QString path;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : Placeholder().globalMatch(pattern_)) {
        path += QStringView(pattern_).sliced(at, match.capturedStart() - at);
        const QString key = match.captured(1);
        // A value the row lacks reads as empty and comes out as "_".
        path += key == u"n" ? QStringLiteral("%1").arg(number, width, 10, QChar(u'0'))
                            : SafeFileName(values.value(key.toInt() - 1));
        at = match.capturedEnd();
    }
    return path += QStringView(pattern_).sliced(at);
}

QString OutputPattern::SafeFileName(const QString& value) {
    QString name = CutToBytes(value, MaxNameBytes);
    for (QChar& c : name)
        if (Unsafe(c))
            c = u'_';
    if (name.isEmpty())
        return QStringLiteral("_");
    if (name.front() == u'.')
        name.front() = u'_';
    // Looked at after the cut, which can itself leave a blank at the end.
    if (name.back() == u'.' || name.back() == u' ')
        name.back() = u'_';
    const qsizetype dot = name.indexOf(u'.');
    const qsizetype stemEnd = dot < 0 ? name.size() : dot;
    // The part before the first dot decides: con.txt becomes con_.txt.
    if (IsDeviceName(QStringView(name).first(stemEnd)))
        name.insert(stemEnd, u'_');
    return name;
}

} // namespace zr
