#include "BatchCommand.h"

#include "../platform/Exception.h"
#include "../platform/graphics/CupsQueueTarget.h"
#include "../platform/graphics/OutputFile.h"
#include "../platform/graphics/PageFileSet.h"
#include "../platform/graphics/TPrinter.h"
#include "../print/zrprn.h"
#include "BatchLog.h"
#include "BatchPlan.h"
#include "BatchRunner.h"
#include "BatchTarget.h"
#include "BatchWorkers.h"
#include "CommandLine.h"
#include "Complain.h"
#include "PartialPagesText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <optional>

namespace zr {

namespace {

// Whether an output is there: the file, or the first page of a set of page files, numbered as
// wide as its page count.
bool OutputExists(const QString& path) {
    for (const int count : {1, 2, 10, 100, 1000, 10000, 100000})
        if (QFileInfo::exists(PageFileSet::Names(path, count).constFirst()))
            return true;
    return false;
}

// Refuses before any run, as a single export says it, what would fail every run: a missing
// template, and an output folder that the pattern names without a placeholder and that
// cannot be written to.
bool CheckOnce(const CommandLine& line) {
    try {
        if (!QFileInfo(line.TemplatePath).isFile())
            throw Exception(
                QCoreApplication::translate("zr::BatchCommand", "Kan inte hitta rapporten %1")
                    .arg(line.TemplatePath));
        if (line.Which == Command::Export &&
            OutputPattern(QFileInfo(line.OutputPath).path()).Combined())
            OutputFile::CheckFolder(line.OutputPath);
        return true;
    } catch (const Exception& error) {
        ShowMessage(FailureText(error.Message(), {}));
        return false;
    }
}

std::optional<BatchPlan> MakePlan(const CommandLine& line) {
    if (!CheckOnce(line))
        return std::nullopt;
    try {
        BatchPlan plan = BatchPlan::Make(line);
        for (const QString& warning : plan.Warnings)
            Complain(warning);
        if (plan.Runs.isEmpty())
            Complain(
                plan.RowCount == 0
                    ? QCoreApplication::translate("zr::BatchCommand", "no rows: nothing to run")
                    : QCoreApplication::translate("zr::BatchCommand",
                                                  "no rows in this shard: nothing to run"));
        return plan;
    } catch (const Exception& error) {
        Complain(error.Message());
        return std::nullopt;
    }
}

// Every run into the one document of the pattern, one after another in row order. When a
// run fails, the output stays as it was and the document goes beside it as the partial one.
// Returns whether the document could be written.
bool ExportCombined(const CommandLine& line, const QList<BatchRun>& runs, BatchLog& log) {
    BatchRunner runner(line);
    try {
        runner.OpenDocument(line.OutputPath);
    } catch (const Exception& error) {
        for (BatchRun run : runs) {
            run.Outcome = BatchRun::Status::Failed;
            run.Error = error.Message();
            log.Ended(run);
        }
        return true; // each run says why
    }
    for (BatchRun run : runs) {
        runner.Print(run);
        log.Ended(run);
    }
    try {
        if (log.Failures() == 0) {
            runner.FinishDocument();
            return true;
        }
        const QStringList partial = runner.KeepPartial();
        Complain(QCoreApplication::translate(
                     "zr::BatchCommand",
                     "\"%1\" is not written, as runs failed; an earlier file stays as it was")
                     .arg(line.OutputPath));
        if (!partial.isEmpty())
            Complain(PartialPagesText(partial));
        return true;
    } catch (const Exception& error) {
        Complain(error.Message());
        return false;
    }
}

// How many workers the runs of a batch into files of their own take; 1 runs them in this
// process.
int WorkerCount(const CommandLine& line) {
    if (OutputPattern(line.OutputPath).Combined())
        return 1;
    return line.Batch.Jobs > 0 ? line.Batch.Jobs : QThread::idealThreadCount();
}

void ExportEach(const CommandLine& line, const QList<BatchRun>& runs, BatchLog& log,
                BatchWorkers* workers) {
    QList<BatchRun> todo;
    for (BatchRun run : runs) {
        if (line.Batch.SkipExisting && OutputExists(run.Output)) {
            run.Outcome = BatchRun::Status::Skipped;
            log.Ended(run);
        } else {
            todo << run;
        }
    }
    if (workers && todo.size() > 1) {
        workers->Run(todo, [&](const BatchRun& run) { log.Ended(run); });
        return;
    }
    BatchRunner runner(line);
    for (BatchRun& run : todo) {
        runner.Export(run);
        log.Ended(run);
    }
}

} // namespace

int RunBatchExport(const CommandLine& line) {
    std::optional<BatchWorkers> workers;
    if (const int count = WorkerCount(line); count > 1)
        workers.emplace(line, count);
    const std::optional<BatchPlan> plan = MakePlan(line);
    if (!plan)
        return 1;
    BatchLog log(line, int(plan->Runs.size()), line.OutputPath);
    bool written = true;
    if (!plan->Combined)
        ExportEach(line, plan->Runs, log, workers ? &*workers : nullptr);
    else if (line.Batch.SkipExisting && OutputExists(line.OutputPath))
        for (BatchRun run : plan->Runs) {
            run.Outcome = BatchRun::Status::Skipped;
            log.Ended(run);
        }
    else if (!plan->Runs.isEmpty()) // no rows write no document, not even an empty one
        written = ExportCombined(line, plan->Runs, log);
    const int status = log.Finish();
    return written ? status : 1;
}

int RunBatchPrint(const CommandLine& line, const QString& queue) {
    const std::optional<BatchPlan> plan = MakePlan(line);
    if (!plan)
        return 1;
    BatchLog log(line, int(plan->Runs.size()), queue);
    BatchRunner runner(line);
    TPrinter& printer = TPrinter::Global();
    BatchTarget* oneJob = nullptr;
    if (line.Batch.OneJob && !queue.isEmpty()) {
        auto target = std::make_unique<BatchTarget>(std::make_unique<CupsQueueTarget>(queue));
        oneJob = target.get();
        printer.SetTarget(std::move(target));
    }
    for (BatchRun run : plan->Runs) {
        runner.Print(run);
        log.Ended(run);
    }
    if (oneJob) {
        // The pages of failed runs print too, as a failed report prints what it recorded.
        try {
            oneJob->Finish();
        } catch (const Exception& error) {
            Complain(error.Message());
            log.Finish();
            return 1;
        }
    }
    return log.Finish();
}

} // namespace zr
