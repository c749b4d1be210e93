/*
 * Polls the scheduler for one job until it is completed, has failed, or the time is up, and turns
 * the outcome into an exit status. Each round asks for the job's state first and, when that does
 * not settle it, for the queue's state, since a job can sit unfinished on a queue that has
 * stopped. The failing ways out build one sentence from the job, its state and the best reason
 * CUPS offers, and report it through Failure.
 */
#include "PrintJobWait.h"

#include "../platform/graphics/CupsScheduler.h"
#include "Complain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cups/ipp.h>

namespace zr {

namespace {

// The pause between two rounds, so the scheduler is asked at most about four times a second.
constexpr int pollMilliseconds = 250;

QString StateName(int state) {
    switch (state) {
    case IPP_JSTATE_PENDING:
        return QCoreApplication::translate("PrintJobWait", "pending");
    case IPP_JSTATE_HELD:
        return QCoreApplication::translate("PrintJobWait", "held");
    case IPP_JSTATE_PROCESSING:
        return QCoreApplication::translate("PrintJobWait", "processing");
    case IPP_JSTATE_STOPPED:
        return QCoreApplication::translate("PrintJobWait", "stopped");
    case IPP_JSTATE_CANCELED:
        return QCoreApplication::translate("PrintJobWait", "cancelled");
    case IPP_JSTATE_ABORTED:
        return QCoreApplication::translate("PrintJobWait", "aborted");
    case IPP_JSTATE_COMPLETED:
        return QCoreApplication::translate("PrintJobWait", "completed");
    // A number that is none of the IPP states above is shown as it is, so the sentence still tells
    // something.
    default:
        return QCoreApplication::translate("PrintJobWait", "in state %1").arg(state);
    }
}

// CUPS's own words for a job that did not print: its message; for a job that failed on the
// printer, else the queue's message, which tells what the backend met; else its reasons.
QString Reason(const CupsScheduler::JobState& job, const CupsScheduler::QueueState& queue) {
    if (!job.message.isEmpty())
        return job.message;
    // A cancelled job skips the queue's message, which need not have to do with the cancelling.
    if (job.state != IPP_JSTATE_CANCELED && !queue.message.isEmpty())
        return queue.message;
    QStringList reasons = job.reasons.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    // These keywords explain no failure. "none" alone leaves an empty list, and so an empty
    // reason; "processing-to-stop-point, job-canceled-by-user" leaves only the second.
    reasons.removeAll(QStringLiteral("none"));
    reasons.removeAll(QStringLiteral("processing-to-stop-point"));
    return reasons.join(QStringLiteral(", "));
}

// An empty reason adds no colon, so the sentence does not end in a dangling ": ".
QString WithReason(const QString& what, const QString& reason) {
    return reason.isEmpty() ? what : what + QStringLiteral(": ") + reason;
}

int Failure(const QString& message) {
    Complain(message);
    return 1;
}

} // namespace

int WaitForPrintJob(const QString& queue, int jobId, int seconds, bool queueWasStopped) {
    CupsScheduler scheduler;
    const QString job =
        QCoreApplication::translate("PrintJobWait", "job %1 on \"%2\"").arg(jobId).arg(queue);
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const CupsScheduler::JobState state = scheduler.StateOfJob(jobId);
        if (state.state == IPP_JSTATE_COMPLETED)
            return 0;
        // IPP numbers the states in order: held 4, processing 5, stopped 6, cancelled 7, aborted
        // 8, completed 9. Completed has returned above, so the comparison takes 6 to 8; held lies
        // below them and is named separately.
        const bool failed = state.state >= IPP_JSTATE_STOPPED || state.state == IPP_JSTATE_HELD;
        if (failed) {
            const CupsScheduler::QueueState queueState = scheduler.StateOfQueue(queue);
            const QString what = state.state == IPP_JSTATE_HELD
                                     ? QCoreApplication::translate("PrintJobWait", "%1 is %2")
                                     : QCoreApplication::translate("PrintJobWait", "%1 was %2");
            return Failure(
                WithReason(what.arg(job, StateName(state.state)), Reason(state, queueState)));
        }
        // A queue paused before the job was sent is left out, because the job is expected to wait
        // there until it is resumed or the time is up.
        if (!queueWasStopped && !failed) {
            const CupsScheduler::QueueState queueState = scheduler.StateOfQueue(queue);
            if (queueState.stopped)
                return Failure(WithReason(
                    QCoreApplication::translate("PrintJobWait", "%1 is %2, its queue stopped")
                        .arg(job, StateName(state.state)),
                    Reason(state, queueState)));
        }
        // Checked after the state, so a job that completes during the last pause still counts as
        // printed. The 64-bit product keeps a long wait from overflowing: 3000000 s is 3000000000
        // ms, more than an int holds.
        if (timer.elapsed() >= qint64(seconds) * 1000)
            return Failure(QCoreApplication::translate("PrintJobWait", "%1 is still %2 after %3 s")
                               .arg(job, StateName(state.state))
                               .arg(seconds));
        QThread::msleep(pollMilliseconds);
    }
}

} // namespace zr
