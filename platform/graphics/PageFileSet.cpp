#include "PageFileSet.h"

#include "../Exception.h"
#include "OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <filesystem>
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

std::filesystem::path FileSystemPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Copies a page to a file on another file system, where it cannot be renamed to.
void CopyInto(const QString& temporary, const QString& destination) {
    QFile from(temporary);
    if (!from.open(QIODevice::ReadOnly))
        OutputFile::Fail(destination, from.errorString());
    const std::unique_ptr<QSaveFile> to = OutputFile::Open(destination);
    while (!from.atEnd()) {
        const QByteArray piece = from.read(1 << 20);
        if (piece.isEmpty())
            OutputFile::Fail(destination, from.errorString());
        OutputFile::Write(*to, piece, destination);
    }
    OutputFile::Commit(*to);
}

} // namespace

PageFileSet::PageFileSet(const QString& path) : path_(path) {}

PageFileSet::~PageFileSet() {
    for (const QString& temporary : temporaries_)
        if (!temporary.isEmpty())
            QFile::remove(temporary);
}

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

void PageFileSet::Add(const QByteArray& page) {
    // A name of our own, made with NewOnly, so that the file gets the permissions of any new
    // file (QTemporaryFile makes them private to the owner). Unbuffered: the page is written
    // in one piece, and a full disk then fails the write with its reason, not a later flush.
    const QString temporary =
        QStringLiteral("%1.%2.tmp").arg(path_).arg(QRandomGenerator::global()->generate64(), 0, 36);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        OutputFile::Fail(path_, file.errorString());
    temporaries_ << temporary;
    OutputFile::Write(file, page, path_);
    if (!file.flush())
        OutputFile::Fail(path_, file.errorString());
    file.close();
}

void PageFileSet::Commit() {
    const QStringList names = Names(path_, int(temporaries_.size()));
    // Every name is checked before the first page is renamed, so that a set is not left half
    // replaced by a name that cannot be written.
    for (const QString& name : names)
        OutputFile::CheckIsFile(name);
    for (qsizetype page = 0; page < names.size(); ++page) {
        Place(temporaries_[page], names[page]);
        temporaries_[page].clear();
    }
    temporaries_.clear();
    RemoveEarlierPages(names);
}

void PageFileSet::Place(const QString& temporary, const QString& name) const {
    const QString destination = OutputFile::LinkTarget(name);
    if (QFileInfo::exists(destination)) {
        QFile::setPermissions(temporary, QFile::permissions(destination));
        if (QFile file(temporary); file.open(QIODevice::ReadOnly))
            OutputFile::KeepGroup(file, destination);
    }
    std::error_code error;
    std::filesystem::rename(FileSystemPath(temporary), FileSystemPath(destination), error);
    if (error == std::errc::cross_device_link) {
        CopyInto(temporary, destination);
        QFile::remove(temporary);
    } else if (error) {
        OutputFile::Fail(name, QString::fromLocal8Bit(error.message()));
    }
}

// The pages of an earlier set are OUT.png, and OUT-1.png, OUT-2.png, ... as long as the numbers
// run on from 1, so that an unrelated OUT-2024.png stays. Numbers are read with any leading
// zeros, and a name without an extension also matches its earlier form with a final dot
// (OUT-1.). Only plain files count; links and anything else stay.
QStringList PageFileSet::EarlierPages() const {
    const QFileInfo output(path_);
    const SplitName split(output.fileName());
    const QRegularExpression pageName(QStringLiteral("^%1-(\\d{1,9})%2$")
                                          .arg(QRegularExpression::escape(split.Stem),
                                               split.Extension.isEmpty()
                                                   ? QStringLiteral("\\.?")
                                                   : QRegularExpression::escape(split.Extension)));
    std::map<int, QStringList> numbered;
    const QStringList entries =
        output.dir().entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QString& entry : entries)
        if (const QRegularExpressionMatch match = pageName.match(entry); match.hasMatch())
            numbered[match.captured(1).toInt()] << entry;

    QStringList pages;
    if (output.isFile() && !output.isSymLink())
        pages << output.fileName();
    for (int page = 1; numbered.count(page) > 0; ++page)
        pages << numbered[page];
    return pages;
}

void PageFileSet::RemoveEarlierPages(const QStringList& names) const {
    QSet<QString> kept;
    for (const QString& name : names)
        kept.insert(QFileInfo(name).fileName());
    const QDir folder = QFileInfo(path_).dir();
    for (const QString& page : EarlierPages()) {
        if (kept.contains(page))
            continue;
        QFile file(folder.filePath(page));
        if (!file.remove())
            throw Exception(QCoreApplication::translate(
                                "TPrinter", "Cannot remove \"%1\", a page of an earlier \"%2\": %3")
                                .arg(file.fileName(), path_, file.errorString()));
    }
}

} // namespace zr
