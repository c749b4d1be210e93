/*
 * Answers which plain files a folder holds, from one shared set of listings while at least one
 * Scope lives, else from the disk. The first question about a folder fills its listing, Removed
 * takes names out, and the last Scope to end drops them all. One lock covers the count and the
 * listings, so that scopes and questions may come from several threads.
 */
#include "FolderSnapshot.h"

#include <QFileInfo>
#include <QHash>
#include <mutex>
#include <set>

namespace zr {

namespace {

struct Snapshots {
    std::mutex Lock;
    int Scopes = 0;
    QHash<QString, std::set<QString>> ByFolder; // by the folder's absolute path, sorted
};

Snapshots& Kept() {
    static Snapshots snapshots;
    return snapshots;
}

QStringList ListFiles(const QDir& folder) {
    return folder.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
}

// The snapshot of folder, taken now if it is the first question; under the lock, in a scope.
std::set<QString>& SnapshotOf(Snapshots& snapshots, const QDir& folder) {
    const QString key = folder.absolutePath();
    auto listed = snapshots.ByFolder.find(key);
    if (listed == snapshots.ByFolder.end()) {
        const QStringList files = ListFiles(folder);
        listed = snapshots.ByFolder.insert(key, std::set<QString>(files.begin(), files.end()));
    }
    return *listed;
}

} // namespace

FolderSnapshot::Scope::Scope() {
    const std::lock_guard lock(Kept().Lock);
    ++Kept().Scopes;
}

FolderSnapshot::Scope::~Scope() {
    Snapshots& snapshots = Kept();
    const std::lock_guard lock(snapshots.Lock);
    // Scopes may nest or overlap, so only the one that brings the count to 0 clears the listings.
    if (--snapshots.Scopes == 0)
        snapshots.ByFolder.clear();
}

QStringList FolderSnapshot::FilesStartingWith(const QDir& folder, const QString& prefix) {
    QStringList files;
    Snapshots& snapshots = Kept();
    const std::lock_guard lock(snapshots.Lock);
    if (snapshots.Scopes == 0) {
        for (const QString& file : ListFiles(folder))
            if (file.startsWith(prefix))
                files << file;
        return files;
    }
    const std::set<QString>& snapshot = SnapshotOf(snapshots, folder);
    // The names with one prefix stand together in the sorted set: for "ab" in {"aa", "ab1", "ab2",
    // "b"} the loop starts at "ab1" and stops at "b".
    for (auto file = snapshot.lower_bound(prefix);
         file != snapshot.end() && file->startsWith(prefix); ++file)
        files << *file;
    return files;
}

bool FolderSnapshot::HasFile(const QString& path) {
    const QFileInfo file(path);
    Snapshots& snapshots = Kept();
    const std::lock_guard lock(snapshots.Lock);
    if (snapshots.Scopes == 0)
        return file.isFile() && !file.isSymLink();
    return SnapshotOf(snapshots, file.dir()).count(file.fileName()) > 0;
}

void FolderSnapshot::Removed(const QString& path) {
    const QFileInfo file(path);
    Snapshots& snapshots = Kept();
    const std::lock_guard lock(snapshots.Lock);
    // A folder not listed yet needs no change, as its first listing will read the disk.
    if (const auto listed = snapshots.ByFolder.find(file.dir().absolutePath());
        listed != snapshots.ByFolder.end())
        listed->erase(file.fileName());
}

} // namespace zr
