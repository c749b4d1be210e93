#include "ItemArgs.h"

#include "../platform/SysUtils.h"

#include <algorithm>

namespace zr {

std::pair<QStringView, QStringView> SplitToken(QStringView text, QStringView separator) {
    // Arguments are short and their separator one character: a plain scan costs less than a
    // general search.
    qsizetype at = -1;
    if (separator.size() == 1) {
        const auto found = std::find(text.begin(), text.end(), separator.front());
        if (found != text.end())
            at = found - text.begin();
    } else {
        at = text.indexOf(separator);
    }
    if (at < 0)
        return {text, {}};
    return {text.first(at), text.sliced(at + separator.size())};
}

QStringView TrimmedView(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] <= u' ')
        ++begin;
    while (end > begin && text[end - 1] <= u' ')
        --end;
    return text.sliced(begin, end - begin);
}

int ReadNumber(QStringView piece) {
    const QStringView number = TrimmedView(piece);
    // Plain decimals up to nine digits, the common case, are read in place; everything else
    // (signs, "$" and "0x" prefixes, errors) goes through the platform's conversion.
    const qsizetype first = !number.isEmpty() && number[0] == u'-' ? 1 : 0;
    const qsizetype digits = number.size() - first;
    if (digits > 0 && digits <= 9) {
        int value = 0;
        qsizetype i = first;
        for (; i < number.size() && number[i] >= u'0' && number[i] <= u'9'; ++i)
            value = value * 10 + (number[i].unicode() - u'0');
        if (i == number.size())
            return first ? -value : value;
    }
    return StrToInt(number.toString());
}

QStringView ItemArgs::Piece() {
    const auto [piece, rest] = SplitToken(rest_, u",");
    rest_ = rest;
    return piece;
}

} // namespace zr
