#pragma once

#include <QList>
#include <QString>

namespace zr {

// The pages of a document to print, as "3-5,9": page numbers and ranges from 1, separated by
// commas; "2-" runs from page 2 to the last. Empty chooses every page.
class PageSelection {
public:
    PageSelection() = default;
    // Raises Exception naming the part that is not a page or a range from a lower page to a
    // higher one ("0", "9-3", "x").
    static PageSelection Parse(const QString& text);

    bool All() const { return ranges_.isEmpty(); }
    bool Contains(int page) const;
    // The highest page chosen, that the document must have (the first of a range to the last
    // page); 0 for every page.
    int Last() const;
    const QString& Text() const { return text_; }

private:
    struct Range {
        int First, Last;
    };
    QList<Range> ranges_;
    QString text_;
};

} // namespace zr
