#pragma once

#include <QDir>
#include <QStringList>

namespace zr {

// The plain files of a folder (no links, hidden ones too), for the outputs that look for what
// an earlier run left under their names. Inside a Scope, a folder is listed once, when first
// asked, and what this process removes is taken out of the list: a batch writes thousands of
// outputs into one folder, and listing it, or looking up names that are not there, for each
// would cost more than the outputs and hold back the other writers of the folder. What others
// leave there during the batch is not seen; a batch's own outputs have names of their own.
// Outside a Scope each question lists the folder or looks the name up anew.
class FolderSnapshot {
public:
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The plain files of folder whose names begin with prefix.
    static QStringList FilesStartingWith(const QDir& folder, const QString& prefix);
    // Whether path is a plain file of its folder.
    static bool HasFile(const QString& path);
    // The file of path is removed.
    static void Removed(const QString& path);
};

} // namespace zr
