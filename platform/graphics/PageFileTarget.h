#pragma once

#include "FileTarget.h"

#include <QByteArray>
#include <deque>
#include <functional>
#include <future>
#include <memory>

namespace zr {

class PageFileSet;

// Output with a file per page, OUT-1.png, OUT-2.png and so on (zero-padded to the page count),
// or OUT.png itself when the document has one page (PageFileSet). Pages are written on as
// many threads as the machine has cores, each to its file as soon as it is done and in page
// order; the set is put in place when the job ends.
class PageFileTarget : public FileTarget {
public:
    PageFileTarget(const QString& path, const PaperSetup& paper);
    ~PageFileTarget() override;

    void BeginDoc(const PrintJob& job) override;
    void AddPage(TMetafile page) override;

protected:
    void Finish() override;
    int JobPages() const override;
    QStringList Place(const QString& path) override;
    void Remove(const QString& path) const override;

    // A page's file, or the reason it cannot be written.
    struct PageBytes {
        QByteArray Bytes;
        QString Error;
    };
    // The work that writes a page, made on the recording's thread (text is shaped there) and
    // done on a thread of Qt's global pool.
    using PageWork = std::function<PageBytes()>;

    const PrintJob& Job() const { return job_; }
    virtual PageWork PreparePage(const TMetafile& page) = 0;

private:
    // Waits for the oldest page under way and adds it to the set.
    void AddOldest();
    void Drop(); // a failed job leaves no temporary files behind

    PrintJob job_;
    std::unique_ptr<PageFileSet> pages_; // of the job, until placed
    std::deque<std::future<PageBytes>> underWay_;
};

} // namespace zr
