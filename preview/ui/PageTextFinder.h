#pragma once

#include <QRectF>
#include <QString>
#include <vector>

namespace zr {

class TPreviewPrinter;

// Finds a text in the recorded texts of every page, without regard to case, and steps
// through the hits across pages.
class PageTextFinder {
public:
    struct Hit {
        int Page = 0;
        QRectF Box; // in the page's device pixels: the found part of the text
    };

    // Finds every hit of text on the printer's pages; an empty text finds nothing. The
    // current hit is the first one on or after fromPage, else the first one.
    void Find(const TPreviewPrinter& printer, const QString& text, int fromPage);
    void Clear();

    const QString& Text() const { return text_; }
    const std::vector<Hit>& Hits() const { return hits_; }
    int Current() const { return current_; } // -1 without hits
    // Moves to the next (direction 1) or previous (-1) hit, round the ends.
    void Step(int direction);

private:
    QString text_;
    std::vector<Hit> hits_;
    int current_ = -1;
};

} // namespace zr
