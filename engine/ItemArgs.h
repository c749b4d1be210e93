#pragma once

#include <QStringView>
#include <algorithm>
#include <climits>
#include <utility>

namespace zr {

// The part of text before the first separator and the part after it; without a separator
// the whole text and an empty rest. The comparison is exact.
std::pair<QStringView, QStringView> SplitToken(QStringView text, QStringView separator);

// text without the blanks and control characters at both ends.
QStringView TrimmedView(QStringView text);

// A device coordinate worked out in 64 bits, held within the range of int.
inline int ToInt(qint64 value) {
    return int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

// A number argument: the piece without blanks and control characters at both ends, read as
// a whole number. Raises EConvertError naming the piece when it is no whole number.
int ReadNumber(QStringView piece);

// Reads the arguments of an item line piece by piece. The first piece, the keyword, is
// passed over on construction; pieces missing at the end of the line read as empty.
class ItemArgs {
public:
    explicit ItemArgs(QStringView line) : rest_(SplitToken(line, u",").second) {}

    // The part before the next ",".
    QStringView Piece();
    // Everything not read yet, commas included.
    QStringView Rest() const { return rest_; }

    int Number() { return ReadNumber(Piece()); }
    int RestNumber() const { return ReadNumber(rest_); }
    // On exactly when the piece, trimmed, is "1".
    bool Flag() { return TrimmedView(Piece()) == u"1"; }

private:
    QStringView rest_;
};

} // namespace zr
