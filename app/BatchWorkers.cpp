#include "BatchWorkers.h"

#include "CommandLine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <memory>
#include <vector>

namespace zr {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("zr::BatchWorkers", text);
}

// The worker processes and the runs not yet handed out.
class Pool {
public:
    Pool(const CommandLine& line, const QList<BatchRun>& runs, const BatchWorkers::Ended& ended)
        : runs_(runs), ended_(ended) {
        arguments_ = line.Arguments.mid(1);
        arguments_ << QStringLiteral("--batch-worker");
    }

    void Run(int count) {
        for (int i = 0; i < count && next_ < runs_.size(); ++i)
            Start();
        if (open_ > 0)
            loop_.exec();
        // Runs that no worker could take, as none would start.
        for (; next_ < runs_.size(); ++next_) {
            BatchRun run = runs_[next_];
            run.Outcome = BatchRun::Status::Failed;
            run.Error = Tr("no worker process starts: %1").arg(startError_);
            ended_(run);
        }
    }

private:
    struct Worker {
        std::unique_ptr<QProcess> Process;
        qsizetype Current = -1; // the run it has, an index into runs_
        QByteArray Pending;     // output not yet a whole line
    };

    void Start() {
        auto& worker = workers_.emplace_back(std::make_unique<Worker>());
        Worker* w = worker.get();
        w->Process = std::make_unique<QProcess>();
        w->Process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(w->Process.get(), &QProcess::readyReadStandardOutput,
                         [this, w] { Read(*w); });
        QObject::connect(
            w->Process.get(), &QProcess::finished,
            [this, w](int code, QProcess::ExitStatus status) { Died(*w, code, status); });
        w->Process->start(QCoreApplication::applicationFilePath(), arguments_);
        if (!w->Process->waitForStarted()) {
            startError_ = w->Process->errorString();
            return;
        }
        ++open_;
        HandOut(*w);
    }

    // The next run to the worker, or the end of its input when there is none.
    void HandOut(Worker& worker) {
        if (next_ >= runs_.size()) {
            worker.Current = -1;
            worker.Process->closeWriteChannel();
            return;
        }
        worker.Current = next_++;
        worker.Process->write(
            QJsonDocument(runs_[worker.Current].ToJson()).toJson(QJsonDocument::Compact) + '\n');
    }

    void Read(Worker& worker) {
        worker.Pending += worker.Process->readAllStandardOutput();
        for (qsizetype end; (end = worker.Pending.indexOf('\n')) >= 0;) {
            const QByteArray line = worker.Pending.first(end);
            worker.Pending.remove(0, end + 1);
            if (worker.Current < 0)
                continue;
            BatchRun run = BatchRun::FromJson(QJsonDocument::fromJson(line).object());
            const BatchRun& sent = runs_[worker.Current];
            // What the parent knows of the run stays its own; the worker adds the outcome.
            run.Number = sent.Number;
            run.Values = sent.Values;
            run.Output = sent.Output;
            if (run.Outcome == BatchRun::Status::Pending) {
                run.Outcome = BatchRun::Status::Failed;
                run.Error = Tr("the worker process answered what is no run: %1")
                                .arg(QString::fromUtf8(line.left(200)));
            }
            ended_(run);
            HandOut(worker);
        }
    }

    // A worker that ends with a run in hand has failed it; another takes its place.
    void Died(Worker& worker, int code, QProcess::ExitStatus status) {
        Read(worker); // what it answered before it ended
        --open_;
        if (worker.Current >= 0) {
            BatchRun run = runs_[worker.Current];
            run.Outcome = BatchRun::Status::Failed;
            run.Error =
                status == QProcess::CrashExit
                    ? Tr("the worker process crashed: %1").arg(worker.Process->errorString())
                    : Tr("the worker process ended with exit status %1").arg(code);
            worker.Current = -1;
            ended_(run);
            if (next_ < runs_.size())
                Start();
        }
        if (open_ == 0)
            loop_.quit();
    }

    QList<BatchRun> runs_;
    BatchWorkers::Ended ended_;
    QStringList arguments_;
    QString startError_;
    std::vector<std::unique_ptr<Worker>> workers_;
    qsizetype next_ = 0;
    int open_ = 0;
    QEventLoop loop_;
};

} // namespace

void BatchWorkers::Run(const CommandLine& line, const QList<BatchRun>& runs, int count,
                       const Ended& ended) {
    Pool pool(line, runs, ended);
    pool.Run(count);
}

} // namespace zr
