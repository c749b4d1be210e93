#include "PageFileSet.h"

#include "../Exception.h"
#include "../FolderSnapshot.h"
#include "../TemporaryFiles.h"
#include "OutputFile.h"
#include "PendingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <map>

namespace zr {

namespace {

// A name of the set without its extension, and the extension with its dot (or empty).
struct SplitName {
    explicit SplitName(const QString& name) {
        const QString suffix = QFileInfo(name).suffix();
        Stem = suffix.isEmpty() ? name : name.chopped(suffix.size() + 1);
        Extension = suffix.isEmpty() ? QString() : u'.' + suffix;
    }
    QString Stem;
    QString Extension;
};

// The file names in the folder of path of the pages of a set of its names: OUT.png, and
// OUT-1.png, OUT-2.png, ... as long as the numbers run on from 1, so that an unrelated
// OUT-2024.png stays. Numbers are read with any leading zeros, and a name without an extension
// also matches its earlier form with a final dot (OUT-1.). Only plain files count; links and
// anything else stay.
QStringList PagesOfSet(const QString& path) {
    const QFileInfo output(path);
    const SplitName split(output.fileName());
    const QRegularExpression pageName(QStringLiteral("^%1-(\\d{1,9})%2$")
                                          .arg(QRegularExpression::escape(split.Stem),
                                               split.Extension.isEmpty()
                                                   ? QStringLiteral("\\.?")
                                                   : QRegularExpression::escape(split.Extension)));
    std::map<int, QStringList> numbered;
    for (const QString& entry : FolderSnapshot::FilesStartingWith(output.dir(), split.Stem + u'-'))
        if (const QRegularExpressionMatch match = pageName.match(entry); match.hasMatch())
            numbered[match.captured(1).toInt()] << entry;

    QStringList pages;
    if (FolderSnapshot::HasFile(path))
        pages << output.fileName();
    for (int page = 1; numbered.count(page) > 0; ++page)
        pages << numbered[page];
    return pages;
}

// Removes the pages of a set of path's names but those kept.
void RemovePages(const QString& path, const QSet<QString>& kept) {
    const QDir folder = QFileInfo(path).dir();
    for (const QString& page : PagesOfSet(path)) {
        if (kept.contains(page))
            continue;
        QFile file(folder.filePath(page));
        if (!file.remove() && file.exists())
            throw Exception(QCoreApplication::translate(
                                "TPrinter", "Cannot remove \"%1\", a page of an earlier \"%2\": %3")
                                .arg(file.fileName(), path, file.errorString()));
        FolderSnapshot::Removed(file.fileName());
    }
}

} // namespace

PageFileSet::PageFileSet(const QString& path) : path_(path) {
    TemporaryFiles::RemoveLeftovers(path);
}

PageFileSet::~PageFileSet() = default;

QStringList PageFileSet::Names(const QString& path, int count) {
    if (count == 1)
        return {path};
    // Numbers as wide as the count, so that the names sort in page order.
    const SplitName split(path);
    const int width = int(QString::number(count).size());
    QStringList names;
    for (int page = 1; page <= count; ++page)
        names << QStringLiteral("%1-%2%3")
                     .arg(split.Stem)
                     .arg(page, width, 10, QChar(u'0'))
                     .arg(split.Extension);
    return names;
}

void PageFileSet::Remove(const QString& path) {
    RemovePages(path, {});
}

void PageFileSet::Add(const QByteArray& page) {
    // Written in one piece and closed: a set of thousands of pages keeps no file open.
    auto file = std::make_unique<PendingFile>(path_);
    file->Write(page);
    file->Close();
    pages_.push_back(std::move(file));
}

QStringList PageFileSet::Commit(const QString& path) {
    const QStringList names = Names(path, Count());
    // Every name is checked before the first page is renamed, so that a set is not left half
    // replaced by a name that cannot be written; a stop waits until the set is in place.
    for (const QString& name : names)
        OutputFile::CheckIsFile(name);
    const TemporaryFiles::Hold hold;
    for (qsizetype page = 0; page < names.size(); ++page)
        pages_[size_t(page)]->PlaceAs(names[page]);
    pages_.clear();
    QSet<QString> kept;
    for (const QString& name : names)
        kept.insert(QFileInfo(name).fileName());
    RemovePages(path, kept);
    return names;
}

} // namespace zr
