#pragma once

#include "../../platform/recording/TMetafile.h"

#include <QRectF>
#include <QString>
#include <span>
#include <vector>

namespace zr {

class TPreviewPrinter;

// Finds a text in the recorded texts of every page, without regard to case, and steps
// through the hits across pages.
class PageTextFinder {
public:
    struct Hit {
        int Page = 0;
        const TTextOp* Text = nullptr; // the recorded text the hit is in
        qsizetype From = 0;            // where in it
    };

    // Finds every hit of text on the printer's pages, in page order; an empty text finds
    // nothing. The current hit is the first one on or after fromPage, else the first one.
    // The hits point into the pages, which stay as they are while a preview shows them.
    void Find(const TPreviewPrinter& printer, const QString& text, int fromPage);
    void Clear();

    const QString& Text() const { return text_; }
    const std::vector<Hit>& Hits() const { return hits_; }
    // The hits on one page.
    std::span<const Hit> HitsOn(int page) const;
    int Current() const { return current_; } // -1 without hits
    // Moves to the next (direction 1) or previous (-1) hit, round the ends.
    void Step(int direction);

    // The found part of the text as a box in the page's device pixels. Measured only when
    // asked, so that a find with many hits costs no shaping until they are shown.
    QRectF Box(const Hit& hit) const;

private:
    QString text_;
    std::vector<Hit> hits_;
    int current_ = -1;
};

} // namespace zr
