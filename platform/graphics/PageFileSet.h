#pragma once

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

namespace zr {

class PendingFile;

// The files of one document written a file per page, as a whole: each page goes to a
// temporary file beside the output (PendingFile) as soon as it comes, so that no page waits in
// memory, and Commit renames them all into place and then removes the pages of an earlier set
// of the same name that the new set does not replace. Until Commit, and when a write fails, an
// earlier set stays as it was. Failures raise Exception naming the file.
class PageFileSet {
public:
    explicit PageFileSet(const QString& path); // removes leftovers of the output (TemporaryFiles)
    ~PageFileSet();                            // removes the files of a set not committed
    PageFileSet(const PageFileSet&) = delete;
    PageFileSet& operator=(const PageFileSet&) = delete;

    void Add(const QByteArray& page);
    int Count() const { return int(pages_.size()); }
    // Puts the set in place under the names of path (the output's, or another such as its
    // partial path) and returns them.
    QStringList Commit(const QString& path);

    // OUT-1.png, OUT-2.png and so on, numbered as wide as the count (OUT-01.png to
    // OUT-12.png), or OUT.png itself when the document has one page.
    static QStringList Names(const QString& path, int count);
    // Removes the pages of a set of path's names.
    static void Remove(const QString& path);

private:
    QString path_;
    std::vector<std::unique_ptr<PendingFile>> pages_; // not yet in place
};

} // namespace zr
