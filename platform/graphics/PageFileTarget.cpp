#include "PageFileTarget.h"

#include "OutputFile.h"

#include <QFileInfo>

namespace zr {

QStringList PageFileTarget::PageFileNames(const QString& path, int count) {
    if (count == 1)
        return {path};
    const QString suffix = QFileInfo(path).suffix();
    const QString stem = suffix.isEmpty() ? path : path.chopped(suffix.size() + 1);
    const QString extension = suffix.isEmpty() ? QString() : u'.' + suffix;
    QStringList names;
    for (int page = 1; page <= count; ++page)
        names << QStringLiteral("%1-%2%3").arg(stem).arg(page).arg(extension);
    return names;
}

void PageFileTarget::BeginDoc(const PrintJob& job) {
    job_ = job;
    pages_.clear();
}

void PageFileTarget::AddPage(const TMetafile& page) {
    pages_.push_back(page);
}

void PageFileTarget::EndDoc() {
    const std::vector<TMetafile> pages = std::move(pages_);
    pages_.clear();
    const QStringList names = PageFileNames(Path(), int(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::unique_ptr<QSaveFile> file = OutputFile::Open(names[qsizetype(i)]);
        QString error;
        if (!WritePage(pages[i], *file, &error))
            OutputFile::Fail(*file, error);
        OutputFile::Commit(*file);
    }
}

} // namespace zr
