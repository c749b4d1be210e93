/*
 * Turns text such as 3-5,9 into ranges and answers which pages they cover. Parse fills a local
 * selection and throws at the first bad part, so a half-read one never gets out. Ranges stay as
 * typed, unsorted and unmerged, which is why Contains and Last search the list.
 */
#include "PageSelection.h"

#include "../Exception.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <climits>

namespace zr {

PageSelection PageSelection::Parse(const QString& text) {
    // At most nine digits keep each number within int and below INT_MAX, which is reserved for an
    // open end.
    static const QRegularExpression rangeText(
        QStringLiteral("^\\s*(\\d{1,9})\\s*(?:(-)\\s*(\\d{1,9})?\\s*)?$"));
    PageSelection selection;
    selection.text_ = text;
    for (const QString& part : text.split(u',')) {
        const QRegularExpressionMatch match = rangeText.match(part);
        if (!match.hasMatch())
            throw Exception(
                QCoreApplication::translate("PageSelection",
                                            "\"%1\" is not a page or a range of pages such as 3-5")
                    .arg(part));
        const int first = match.captured(1).toInt();
        // The dash and the end are separate groups: 7 has neither and ends at 7, while 3-5 ends at
        // 5.
        const bool toTheEnd = match.hasCaptured(2) && !match.hasCaptured(3); // "2-"
        const int last = toTheEnd               ? INT_MAX
                         : match.hasCaptured(3) ? match.captured(3).toInt()
                                                : first;
        if (first < 1)
            throw Exception(
                QCoreApplication::translate("PageSelection", "\"%1\": pages are counted from 1")
                    .arg(part));
        if (last < first)
            throw Exception(QCoreApplication::translate("PageSelection",
                                                        "\"%1\": the range ends before it begins")
                                .arg(part));
        selection.ranges_.append({first, last});
    }
    return selection;
}

bool PageSelection::Contains(int page) const {
    return All() || std::any_of(ranges_.begin(), ranges_.end(), [page](const Range& range) {
               return range.First <= page && page <= range.Last;
           });
}

int PageSelection::Last() const {
    int last = 0;
    // An open range counts by its first page: 3-5,9- gives 9.
    for (const Range& range : ranges_)
        last = std::max(last, range.Last == INT_MAX ? range.First : range.Last);
    return last;
}

} // namespace zr
