#include "RowMarkers.h"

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

} // namespace

int ReplaceRowMarker(QString& line, QLatin1StringView marker, int row) {
    qsizetype pos = QStringView(line).indexOf(marker, 0, Qt::CaseInsensitive);
    if (pos < 0)
        return 0;
    const DecimalText text(row);
    int replaced = 0;
    while (pos >= 0 && replaced < 2) {
        line.replace(pos, marker.size(), text.View().data(), text.View().size());
        ++replaced;
        pos = QStringView(line).indexOf(marker, pos + text.View().size(), Qt::CaseInsensitive);
    }
    return replaced;
}

void ReplaceRowMarkers(TZRPrinterData& job, QString& line) {
    if (ReplaceRowMarker(line, StartRowMarker, job.CurrentRow) > 0 && job.RowAdvance == 0)
        job.RowAdvance = 1;
}

void ReplaceTotalsMarkers(TZRPrinterData& job, QString& line) {
    if (ReplaceRowMarker(line, StartRowMarker, job.CurrentRow) > 0)
        job.CurrentRow = AddRows(job.CurrentRow, 1, job.RowHeight);
    ReplaceRowMarker(line, CurrentRowMarker, job.CurrentRow);
}

int AddRows(int position, int rows, int height) {
    const std::int64_t moved = std::int64_t(position) + std::int64_t(rows) * height;
    return int(std::clamp<std::int64_t>(moved, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

} // namespace zr
