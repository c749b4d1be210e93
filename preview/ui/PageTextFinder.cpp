/*
 * Searches the printer's text operations page by page, ignoring case, and keeps the hits with a
 * current one to step through. The hits point into those pages, so search again or clear once the
 * pages change.
 */
#include "PageTextFinder.h"

#include "../../platform/pdf/TextShaper.h"
#include "../PrevPrinter.h"

#include <algorithm>

namespace zr {

void PageTextFinder::Find(const TPreviewPrinter& printer, const QString& text, int fromPage) {
    Clear();
    text_ = text;
    if (text.isEmpty())
        return;
    for (int page = 0; page < printer.PageCount(); ++page) {
        for (const TMetafileOp& op : printer.Pages(page).Ops) {
            const auto* textOp = std::get_if<TTextOp>(&op);
            if (!textOp || !textOp->Font)
                continue;
            // Hits do not overlap: "aa" in "aaaa" is found at 0 and 2.
            for (qsizetype at = textOp->Text.indexOf(text, 0, Qt::CaseInsensitive); at >= 0;
                 at = textOp->Text.indexOf(text, at + text.size(), Qt::CaseInsensitive)) {
                if (current_ < 0 && page >= fromPage)
                    current_ = int(hits_.size());
                hits_.push_back({page, textOp, at});
            }
        }
    }
    // With no hit from fromPage on, the search wraps to the first one.
    if (current_ < 0 && !hits_.empty())
        current_ = 0;
}

void PageTextFinder::Clear() {
    text_.clear();
    hits_.clear();
    current_ = -1;
}

std::span<const PageTextFinder::Hit> PageTextFinder::HitsOn(int page) const {
    // The binary search works because Find adds hits in page order.
    const auto [first, last] =
        std::equal_range(hits_.begin(), hits_.end(), Hit{page},
                         [](const Hit& a, const Hit& b) { return a.Page < b.Page; });
    return {first, last};
}

void PageTextFinder::Step(int direction) {
    if (hits_.empty())
        return;
    const int count = int(hits_.size());
    // Adding count keeps the result from going negative: with 3 hits, a step of -1 from index 0
    // gives (-1 + 3) % 3 = 2.
    current_ = ((current_ + direction) % count + count) % count;
}

QRectF PageTextFinder::Box(const Hit& hit) const {
    const TTextOp& op = *hit.Text;
    TextShaper& shaper = TextShaper::Instance();
    const double left = shaper.TextWidth(*op.Font, op.Text.left(hit.From));
    const double right = shaper.TextWidth(*op.Font, op.Text.left(hit.From + text_.size()));
    return QRectF(op.X + left, op.Y, right - left, shaper.Metrics(*op.Font).Height);
}

} // namespace zr
