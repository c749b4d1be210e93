#pragma once

#include "../platform/Graphics.h"
#include "../platform/recording/TMetafile.h"

#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

namespace zr {

// The left edge of a text of textWidth pixels placed by the width argument of the text items:
// starting at left for 0, ending at left + width for a positive width, centred on left for a
// negative one.
qint64 AlignedLeft(qint64 left, int width, int textWidth);

// Texts that name the number of pages of their document ("Sida %d av %d"), which is known
// only when the document ends: each is recorded with the page it stands on and filled in
// then, measured and aligned anew.
class TPageTotals {
public:
    // The pattern with its first "%d" replaced by the page number and its second by the
    // number of pages; every other character stays as it is.
    static QString Format(const QString& pattern, int page, int pages);

    void Clear() {
        texts_.clear();
        groupStarts_.clear();
        filled_ = 0;
    }
    bool Empty() const { return texts_.empty(); }
    // The text operation op of page (from 0), drawn from the pattern, placed by left and the
    // width argument in device pixels.
    void Add(int page, std::size_t op, qint64 left, int width, const QString& pattern);
    // The pages from page (from 0) on are numbered as a group of their own, up to the next
    // group's first page: their numbers count from 1 and their number of pages is the group's.
    void StartGroup(int page);
    // Writes the texts of the pages before page `before` (from 0) with their page's number and
    // the number of pages of its group, once: the groups of those pages must be complete
    // (`before` a group's first page, or the number of pages at the end). pages holds the
    // document's pages from page `first` on.
    void FillIn(std::vector<std::unique_ptr<TMetafile>>& pages, int first, int before);

private:
    struct Text {
        int Page;
        std::size_t Op;
        qint64 Left;
        int Width;
        QString Pattern;
    };
    std::vector<Text> texts_;
    std::vector<int> groupStarts_; // rising; none: the document is one group
    std::size_t filled_ = 0;       // the texts written already
};

} // namespace zr
