/*
 * Follows a batch while its runs end and turns the result into text and an exit status.
 * Construction opens the manifest and settles whether progress is shown. Ended then takes one
 * finished run after another, updates the shared counters, writes the manifest line and refreshes
 * the progress. Finish comes last: it closes the progress line, lists the failures that Ended
 * gathered and returns 0 or 1. The counters have no lock, so calls to Ended must not overlap.
 */
#include "BatchLog.h"

#include "../platform/Console.h"
#include "../platform/Exception.h"
#include "CommandLine.h"
#include "Complain.h"
#include "PartialPagesText.h"
#include "ProgressLine.h"
#include "RunSummary.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zr {

namespace {

// How often the progress is shown, in ms: on a terminal the line is rewritten in place.
constexpr qint64 TerminalInterval = 100;
// Applies when standard error is not a terminal, so that a redirected log does not fill with
// reports.
constexpr qint64 LogInterval = 1000;

// Rounds to whole seconds before splitting, so the parts carry: 59.6 gives 1:00, not 0:60. Hours
// appear only from 3600 seconds on, so 118 gives 1:58 and 3725 gives 1:02:05.
QString Duration(double seconds) {
    const qint64 whole = std::llround(seconds);
    return whole >= 3600
               ? QStringLiteral("%1:%2:%3")
                     .arg(whole / 3600)
                     .arg(whole / 60 % 60, 2, 10, QChar(u'0'))
                     .arg(whole % 60, 2, 10, QChar(u'0'))
               : QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QChar(u'0'));
}

} // namespace

// Keeps a reference to line, which must therefore outlive the log.
BatchLog::BatchLog(const CommandLine& line, int total, const QString& destination)
    : line_(line), total_(total), destination_(destination) {
    timer_.start();
    if (!line.Batch.ManifestPath.isEmpty()) {
        manifest_ = std::make_unique<QFile>(line.Batch.ManifestPath);
        // Truncating drops an earlier manifest, also when a stopped batch is resumed.
        if (!manifest_->open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Exception(
                QCoreApplication::translate("zr::BatchLog", "Cannot write the manifest \"%1\": %2")
                    .arg(line.Batch.ManifestPath, manifest_->errorString()));
    }
    const bool terminal = StandardErrorIsTerminal();
    if (line.Progress || terminal)
        progress_ = std::make_unique<ProgressLine>(terminal);
}

// Defined here because the header only declares ProgressLine, and unique_ptr needs the complete
// type to delete it.
BatchLog::~BatchLog() = default;

QString BatchLog::ProgressText(int done, int total, double seconds) {
    const double rate = seconds > 0 ? done / seconds : 0;
    QString text =
        QCoreApplication::translate("zr::BatchLog", "%1 of %2 runs").arg(done).arg(total);
    // A zero rate means that no run or no time has passed; the estimate is left out, as it would
    // divide by zero. With 4880 runs left at 41.3 a second it is 118 seconds, shown as 1:58.
    if (rate > 0)
        text += QCoreApplication::translate("zr::BatchLog", ", %1 a second, %2 left")
                    .arg(rate, 0, 'f', 1)
                    .arg(Duration((total - done) / rate));
    return text;
}

void BatchLog::Ended(const BatchRun& run) {
    ++done_;
    pages_ += run.Pages;
    if (run.Outcome == BatchRun::Status::Failed)
        failed_ << run;
    if (manifest_) {
        manifest_->write(QJsonDocument(run.ToJson()).toJson(QJsonDocument::Compact) + '\n');
        // Flushed for each run, so that the lines of ended runs are out of the buffer if the batch
        // is stopped.
        manifest_->flush();
    }
    if (!progress_)
        return;
    const qint64 now = timer_.elapsed();
    const qint64 interval = StandardErrorIsTerminal() ? TerminalInterval : LogInterval;
    // The first and the last run pass regardless of the interval, so a short batch still shows its
    // final count.
    if (done_ == total_ || shownAt_ < 0 || now - shownAt_ >= interval) {
        shownAt_ = now;
        progress_->Report(ProgressText(done_, total_, double(timer_.nsecsElapsed()) / 1e9));
    }
}

int BatchLog::Finish() {
    progress_.reset(); // ends the progress line before the list
    if (manifest_ && manifest_->error() != QFileDevice::NoError)
        Complain(
            QCoreApplication::translate("zr::BatchLog", "the manifest \"%1\" is incomplete: %2")
                .arg(manifest_->fileName(), manifest_->errorString()));
    if (!failed_.isEmpty()) {
        // Failures were gathered in the order the runs ended; sorting puts them in row order.
        std::sort(failed_.begin(), failed_.end(),
                  [](const BatchRun& a, const BatchRun& b) { return a.Number < b.Number; });
        Complain(QCoreApplication::translate("zr::BatchLog", "%1 of %2 runs failed:")
                     .arg(failed_.size())
                     .arg(total_));
        for (const BatchRun& run : failed_) {
            QString error = run.Error;
            if (!run.Partial.isEmpty())
                error += u'\n' + PartialPagesText(run.Partial);
            // Indents the continuation lines of a message so that they stay under their run.
            error.replace(u'\n', QStringLiteral("\n    "));
            std::fprintf(stderr, "  %s\n    %s\n",
                         QCoreApplication::translate("zr::BatchLog", "run %1 (%2), %3:")
                             .arg(run.Number)
                             .arg(run.Values.join(QStringLiteral(", ")), run.Output)
                             .toLocal8Bit()
                             .constData(),
                         error.toLocal8Bit().constData());
        }
    }
    if (line_.Verbose || StandardErrorIsTerminal())
        std::fprintf(
            stderr, "%s\n",
            QCoreApplication::translate("zr::BatchLog", "%1 runs, %2")
                .arg(done_)
                .arg(RunSummary::Text(destination_, pages_, double(timer_.nsecsElapsed()) / 1e9))
                .toLocal8Bit()
                .constData());
    // Skipped runs and an incomplete manifest leave the status at 0.
    return failed_.isEmpty() ? 0 : 1;
}

} // namespace zr
