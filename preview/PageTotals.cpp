/*
 * Fills in texts such as "Page 3 of 12" once the number of pages is known. Add notes where a text
 * was drawn and from which pattern, StartGroup notes where the numbering starts anew, and FillIn
 * later rewrites the recorded text operations. Texts must be added in page order, since FillIn
 * moves one cursor through them and stops at the first page that is not yet due.
 */
#include "PageTotals.h"

#include "../platform/SysUtils.h"
#include "../platform/graphics/TMetafileCanvas.h"

#include <algorithm>
#include <climits>
#include <variant>

namespace zr {

qint64 AlignedLeft(qint64 left, int width, int textWidth) {
    if (width > 0)
        return left + width - textWidth;
    // Only the sign of a negative width counts: left 100 and a text 30 wide give 85.
    if (width < 0)
        return left - RoundHalfEven(textWidth / 2.0);
    return left;
}

QString TPageTotals::Format(const QString& pattern, int page, int pages) {
    QString text = pattern;
    qsizetype from = 0;
    for (const int number : {page, pages}) {
        const qsizetype at = text.indexOf(QStringLiteral("%d"), from);
        if (at < 0)
            break;
        const QString digits = QString::number(number);
        text.replace(at, 2, digits);
        from = at + digits.size();
    }
    return text;
}

void TPageTotals::Add(int page, std::size_t op, qint64 left, int width, const QString& pattern) {
    texts_.push_back({page, op, left, width, pattern});
}

void TPageTotals::StartGroup(int page) {
    // Keeps the starts rising and without duplicates, as the binary search in FillIn needs.
    if (groupStarts_.empty() || groupStarts_.back() < page)
        groupStarts_.push_back(page);
}

void TPageTotals::FillIn(std::vector<std::unique_ptr<TMetafile>>& pages, int first, int before) {
    const int count = first + int(pages.size());
    for (; filled_ < texts_.size() && texts_[filled_].Page < before; ++filled_) {
        const Text& text = texts_[filled_];
        if (text.Page < first || text.Page >= count)
            continue; // on a page that was begun but never drawn on, and so dropped
        // The group of the page: from the last start at or before it to the next start.
        const auto next = std::upper_bound(groupStarts_.begin(), groupStarts_.end(), text.Page);
        // With starts 3 and 5, page 4 gets start 3 and end 5, so it reads as number 2 of 2.
        const int start = next == groupStarts_.begin() ? 0 : *(next - 1);
        const int end = next == groupStarts_.end() ? count : std::min(*next, count);
        TMetafile& page = *pages[std::size_t(text.Page - first)];
        auto* op = std::get_if<TTextOp>(&page.Ops[text.Op]);
        if (!op)
            continue;
        TMetafile scratch;
        TMetafileCanvas measuring(scratch, page.Metrics);
        measuring.Font() = *op->Font;
        op->Text = Format(text.Pattern, text.Page - start + 1, end - start);
        op->Width = measuring.TextWidth(op->Text);
        op->X = int(
            std::clamp<qint64>(AlignedLeft(text.Left, text.Width, op->Width), INT_MIN, INT_MAX));
    }
}

} // namespace zr
