/*
 * Asks the operating system for this process's number, the host name and whether another process
 * is live, keeping no state between calls.
 */
#include "RunningProcess.h"

#include <QCoreApplication>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace zr {

qint64 RunningProcess::Id() {
    return QCoreApplication::applicationPid();
}

QString RunningProcess::Host() {
    QString host = QSysInfo::machineHostName();
    for (QChar& c : host)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'_' && c != u'-')
            c = u'_';
    return host.isEmpty() ? QStringLiteral("localhost") : host;
}

bool RunningProcess::Exists(qint64 id) {
#ifdef Q_OS_UNIX
    // kill() takes zero and negative numbers as process groups, and a number cut short by pid_t
    // would ask about another process.
    if (id <= 0 || id != pid_t(id))
        return false;
    // Signal 0 only asks; a process of another user refuses it, and exists.
    return kill(pid_t(id), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(id);
    return true;
#endif
}

} // namespace zr
