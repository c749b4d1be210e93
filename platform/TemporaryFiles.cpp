#include "TemporaryFiles.h"

#include "RunningProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    const QRegularExpression leftover(
        QStringLiteral("^%1\\.zr-%2-(\\d{1,19})-[0-9a-z]{1,13}\\.tmp$")
            .arg(QRegularExpression::escape(info.fileName()),
                 QRegularExpression::escape(RunningProcess::Host())));
    const QDir folder = info.dir();
    const QStringList entries =
        folder.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = leftover.match(entry);
        if (match.hasMatch() && !RunningProcess::Exists(match.captured(1).toLongLong()))
            QFile::remove(folder.filePath(entry));
    }
}

} // namespace zr
