#include "RowMarkers.h"

#include "PreparedLines.h"
#include "ZRPrinterData.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace zr {

namespace {

// The decimal text of a number, written into a small buffer instead of a new string: the
// markers are replaced once per line and record.
class DecimalText {
public:
    explicit DecimalText(int value) {
        auto magnitude = value < 0 ? -std::int64_t(value) : std::int64_t(value);
        auto end = digits_.end();
        auto begin = end;
        do {
            *--begin = char16_t(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            *--begin = u'-';
        text_ = QStringView(begin, end);
    }
    QStringView View() const { return text_; }

private:
    std::array<char16_t, 12> digits_{};
    QStringView text_;
};

char16_t AsciiUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

// The first occurrence of an upper-case marker from position from, in any letter case: the
// markers begin with "#", so only the places of a "#" are compared (this runs once per line
// and record, where a case-insensitive search of Qt's costs many times more).
qsizetype FindMarker(QStringView line, QLatin1StringView marker, qsizetype from) {
    const qsizetype last = line.size() - marker.size();
    for (qsizetype at = line.indexOf(marker.front(), from); at >= 0 && at <= last;
         at = line.indexOf(marker.front(), at + 1)) {
        qsizetype i = 1;
        while (i < marker.size() && AsciiUpper(line[at + i].unicode()) == marker[i].unicode())
            ++i;
        if (i == marker.size())
            return at;
    }
    return -1;
}

} // namespace

int ReplaceRowMarker(QString& line, QLatin1StringView marker, int row) {
    const qsizetype first = FindMarker(line, marker, 0);
    if (first < 0)
        return 0;
    const qsizetype second = FindMarker(line, marker, first + marker.size());
    const int count = second < 0 ? 1 : 2;
    // The new line is written once, rather than the line copied and then moved about.
    const DecimalText text(row);
    const QStringView digits = text.View(), old = line;
    QString replaced(old.size() + count * (digits.size() - marker.size()), Qt::Uninitialized);
    QChar* out = replaced.data();
    const auto put = [&out](QStringView part) { out = std::copy(part.begin(), part.end(), out); };
    put(old.first(first));
    put(digits);
    qsizetype rest = first + marker.size();
    if (second >= 0) {
        put(old.sliced(rest, second - rest));
        put(digits);
        rest = second + marker.size();
    }
    put(old.sliced(rest));
    line = std::move(replaced);
    return count;
}

void ReplaceRowMarkers(TZRPrinterData& job, QString& line) {
    if (job.PreparedLines->Marked.Replace(line, StartRowMarker, job.CurrentRow) > 0 &&
        job.RowAdvance == 0)
        job.RowAdvance = 1;
}

void ReplaceTotalsMarkers(TZRPrinterData& job, QString& line) {
    if (job.PreparedLines->Marked.Replace(line, StartRowMarker, job.CurrentRow) > 0)
        job.CurrentRow = AddRows(job.CurrentRow, 1, job.RowHeight);
    job.PreparedLines->Marked.Replace(line, CurrentRowMarker, job.CurrentRow);
}

int AddRows(int position, int rows, int height) {
    const std::int64_t moved = std::int64_t(position) + std::int64_t(rows) * height;
    return int(std::clamp<std::int64_t>(moved, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

} // namespace zr
