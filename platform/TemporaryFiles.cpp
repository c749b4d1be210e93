#include "TemporaryFiles.h"

#include "RunningProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

namespace zr {

namespace {

struct Known {
    std::recursive_mutex Lock;
    QSet<QString> Names;
};

// Never destroyed: a signal may come while the program's statics are being destroyed.
Known& Files() {
    static Known* const files = new Known;
    return *files;
}

// A temporary file of this machine: the output it was for, and the process that made it.
const QRegularExpression& LeftoverName() {
    static const QRegularExpression name(
        QStringLiteral("^(.+)\\.zr-%1-(\\d{1,19})-[0-9a-z]{1,13}\\.tmp$")
            .arg(QRegularExpression::escape(RunningProcess::Host())));
    return name;
}

// The temporary files of this machine in a folder, by the name of the output they were for.
QHash<QString, QStringList> ListLeftovers(const QDir& folder) {
    QHash<QString, QStringList> byOutput;
    for (const QString& entry :
         folder.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort)) {
        const QRegularExpressionMatch match = LeftoverName().match(entry);
        if (match.hasMatch())
            byOutput[match.captured(1)] << entry;
    }
    return byOutput;
}

// Each folder is listed once a process: a batch writes thousands of outputs into one folder,
// and listing it for each would cost more than the documents. What a process killed since
// leaves there is for the next run to remove.
struct LeftoverLists {
    std::mutex Lock;
    QHash<QString, QHash<QString, QStringList>> ByFolder; // by the folder's absolute path
};

LeftoverLists& Leftovers() {
    static LeftoverLists lists;
    return lists;
}

} // namespace

QString TemporaryFiles::NewName(const QString& output) {
    return QStringLiteral("%1.zr-%2-%3-%4.tmp")
        .arg(output, RunningProcess::Host())
        .arg(RunningProcess::Id())
        .arg(QRandomGenerator::global()->generate64(), 0, 36);
}

TemporaryFiles::Hold::Hold() {
    Files().Lock.lock();
}

TemporaryFiles::Hold::~Hold() {
    Files().Lock.unlock();
}

void TemporaryFiles::Add(const QString& name) {
    Files().Names.insert(name);
}

void TemporaryFiles::Forget(const QString& name) {
    Files().Names.remove(name);
}

void TemporaryFiles::RemoveAll() {
    Known& files = Files();
    files.Lock.lock(); // for good
    for (const QString& name : std::as_const(files.Names))
        QFile::remove(name);
    files.Names.clear();
}

void TemporaryFiles::RemoveLeftovers(const QString& output) {
    const QFileInfo info(output);
    const QDir folder = info.dir();
    QStringList entries;
    {
        LeftoverLists& lists = Leftovers();
        const std::lock_guard lock(lists.Lock);
        auto listed = lists.ByFolder.find(info.absolutePath());
        if (listed == lists.ByFolder.end())
            listed = lists.ByFolder.insert(info.absolutePath(), ListLeftovers(folder));
        entries = listed->take(info.fileName());
    }
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = LeftoverName().match(entry);
        if (match.hasMatch() && !RunningProcess::Exists(match.captured(2).toLongLong()))
            QFile::remove(folder.filePath(entry));
    }
}

} // namespace zr
