/*
 * Turns a grid selection into text for the clipboard. It finds the smallest rectangle around all
 * selected ranges and walks it row by row, so that columns stay aligned when the selection has
 * gaps.
 */
#include "SelectionText.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace zr {

namespace {

QString CellField(const QString& text) {
    if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r') &&
        !text.contains(u'"'))
        return text;
    QString quoted = text;
    // The value a"b becomes "a""b" with its outer quotes; doubling comes first, so that the outer
    // quotes are not doubled too.
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool Selected(const QItemSelection& ranges, int row, int column) {
    return std::any_of(ranges.begin(), ranges.end(), [&](const QItemSelectionRange& range) {
        return row >= range.top() && row <= range.bottom() && column >= range.left() &&
               column <= range.right();
    });
}

} // namespace

QString SelectionAsTabSeparated(const QItemSelectionModel& selection) {
    const QItemSelection ranges = selection.selection();
    if (ranges.isEmpty())
        return {};
    // Starts from the first range, which the test above guarantees. Cells (0,0) and (1,2) give
    // rows 0 to 1 and columns 0 to 2: the first line ends in two tabs, the second begins with two.
    int top = ranges.first().top(), bottom = ranges.first().bottom();
    int left = ranges.first().left(), right = ranges.first().right();
    for (const QItemSelectionRange& range : ranges) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    const QAbstractItemModel& model = *selection.model();
    QString text;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (column > left)
                text += u'\t';
            if (Selected(ranges, row, column))
                text += CellField(model.index(row, column).data().toString());
        }
        // The last line is ended as well.
        text += u'\n';
    }
    return text;
}

} // namespace zr
