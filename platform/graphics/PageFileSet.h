#pragma once

#include <QByteArray>
#include <QStringList>

namespace zr {

// The files of one document written a file per page, as a whole: each page goes to a
// temporary file beside the output as soon as it comes, so that no page waits in memory, and
// Commit renames them all into place and then removes the pages of an earlier set of the same
// name that the new set does not replace. Until Commit, and when a write fails, an earlier set
// stays as it was. Failures raise Exception naming the file.
class PageFileSet {
public:
    explicit PageFileSet(const QString& path);
    ~PageFileSet(); // removes the temporary files of a set that was not committed
    PageFileSet(const PageFileSet&) = delete;
    PageFileSet& operator=(const PageFileSet&) = delete;

    void Add(const QByteArray& page);
    void Commit();

    // OUT-1.png, OUT-2.png and so on, numbered as wide as the count (OUT-01.png to
    // OUT-12.png), or OUT.png itself when the document has one page.
    static QStringList Names(const QString& path, int count);

private:
    void Place(const QString& temporary, const QString& name) const;
    // The file names in the output's folder of the pages of an earlier set.
    QStringList EarlierPages() const;
    void RemoveEarlierPages(const QStringList& names) const;

    QString path_;
    QStringList temporaries_; // one for each page added, not yet in place
};

} // namespace zr
