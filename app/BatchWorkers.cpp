#include "BatchWorkers.h"

#include "CommandLine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <deque>
#include <vector>

namespace zr {

// The worker processes and the runs not yet handed out.
class BatchWorkers::Pool {
public:
    Pool(const CommandLine& line, int count) {
        arguments_ = line.Arguments.mid(1);
        arguments_ << QStringLiteral("--batch-worker");
        for (int i = 0; i < count; ++i)
            Start();
    }

    ~Pool() {
        // A worker that never got a run has nothing under way: it need not finish its start.
        for (const auto& worker : workers_) {
            if (!worker->GotRuns)
                worker->Process->kill();
            Close(*worker);
        }
        for (const auto& worker : workers_)
            worker->Process->waitForFinished(-1);
    }

    void Run(const QList<BatchRun>& runs, const BatchWorkers::Ended& ended) {
        runs_ = runs;
        ended_ = ended;
        for (qsizetype i = 0; i < runs_.size(); ++i)
            waiting_.push_back(i);
        if (open_ == 0 && !waiting_.empty())
            Start(); // the workers started have ended already
        for (const auto& worker : workers_)
            if (worker->Process->state() == QProcess::Running)
                HandOut(*worker);
        if (!Done())
            loop_.exec();
        // Runs that no worker could take, as none would start.
        for (const qsizetype index : waiting_)
            Fail(index,
                 QCoreApplication::translate("zr::BatchWorkers", "no worker process starts: %1")
                     .arg(startError_));
        waiting_.clear();
    }

private:
    // Runs a worker holds at most: the one it runs and the next, so that it never waits for
    // this process between two runs.
    static constexpr size_t Depth = 2;

    struct Worker {
        std::unique_ptr<QProcess> Process;
        std::deque<qsizetype> Runs; // handed to it, in order; the first is running
        QByteArray Pending;         // output not yet a whole line
        bool GotRuns = false;
        bool Closed = false; // its input has ended
    };

    // Starts a worker without waiting for it, so that the workers start side by side and
    // while this process reads the rows.
    void Start() {
        auto& worker = workers_.emplace_back(std::make_unique<Worker>());
        Worker* w = worker.get();
        w->Process = std::make_unique<QProcess>();
        w->Process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(w->Process.get(), &QProcess::started, [this, w] { HandOut(*w); });
        QObject::connect(w->Process.get(), &QProcess::readyReadStandardOutput,
                         [this, w] { Read(*w); });
        QObject::connect(w->Process.get(), &QProcess::errorOccurred,
                         [this, w](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart)
                                 return;
                             startError_ = w->Process->errorString();
                             Ended();
                         });
        QObject::connect(
            w->Process.get(), &QProcess::finished,
            [this, w](int code, QProcess::ExitStatus status) { Died(*w, code, status); });
        ++open_;
        w->Process->start(QCoreApplication::applicationFilePath(), arguments_);
    }

    // Every run has ended, or no worker is left to run those waiting.
    bool Done() const {
        if (open_ == 0)
            return true;
        for (const auto& worker : workers_)
            if (!worker->Runs.empty())
                return false;
        return waiting_.empty();
    }
    // A worker has ended.
    void Ended() {
        --open_;
        if (Done())
            loop_.quit();
    }

    void Close(Worker& worker) {
        if (worker.Closed)
            return;
        worker.Closed = true;
        worker.Process->closeWriteChannel();
    }

    // Runs to the worker up to Depth, and the end of its input once none are left.
    void HandOut(Worker& worker) {
        if (!ended_)
            return; // the runs are not known yet
        while (worker.Runs.size() < Depth && !waiting_.empty()) {
            const qsizetype index = waiting_.front();
            waiting_.pop_front();
            worker.Runs.push_back(index);
            worker.GotRuns = true;
            worker.Process->write(
                QJsonDocument(runs_[index].ToJson()).toJson(QJsonDocument::Compact) + '\n');
        }
        if (waiting_.empty())
            Close(worker);
    }

    void Read(Worker& worker) {
        worker.Pending += worker.Process->readAllStandardOutput();
        for (qsizetype end; (end = worker.Pending.indexOf('\n')) >= 0;) {
            const QByteArray line = worker.Pending.first(end);
            worker.Pending.remove(0, end + 1);
            if (worker.Runs.empty())
                continue;
            const qsizetype index = worker.Runs.front();
            worker.Runs.pop_front();
            BatchRun run = BatchRun::FromJson(QJsonDocument::fromJson(line).object());
            const BatchRun& sent = runs_[index];
            // What this process knows of the run stays its own; the worker adds the outcome.
            run.Number = sent.Number;
            run.Values = sent.Values;
            run.Output = sent.Output;
            if (run.Outcome == BatchRun::Status::Pending) {
                run.Outcome = BatchRun::Status::Failed;
                run.Error =
                    QCoreApplication::translate("zr::BatchWorkers",
                                                "the worker process answered what is no run: %1")
                        .arg(QString::fromUtf8(line.left(200)));
            }
            ended_(run);
            HandOut(worker);
        }
        if (Done())
            loop_.quit();
    }

    // A worker that ends with runs in hand has failed the one it ran; the others wait for
    // another worker, which takes its place.
    void Died(Worker& worker, int code, QProcess::ExitStatus status) {
        Read(worker); // what it answered before it ended
        if (!worker.Runs.empty()) {
            Fail(worker.Runs.front(),
                 status == QProcess::CrashExit
                     ? QCoreApplication::translate("zr::BatchWorkers",
                                                   "the worker process crashed: %1")
                           .arg(worker.Process->errorString())
                     : QCoreApplication::translate("zr::BatchWorkers",
                                                   "the worker process ended with exit status %1")
                           .arg(code));
            waiting_.insert(waiting_.begin(), worker.Runs.begin() + 1, worker.Runs.end());
            worker.Runs.clear();
        }
        if (!waiting_.empty())
            Start();
        Ended();
    }

    void Fail(qsizetype index, const QString& error) {
        BatchRun run = runs_[index];
        run.Outcome = BatchRun::Status::Failed;
        run.Error = error;
        ended_(run);
    }

    QList<BatchRun> runs_;
    BatchWorkers::Ended ended_;
    QStringList arguments_;
    QString startError_;
    std::deque<qsizetype> waiting_; // runs not handed out, in row order
    std::vector<std::unique_ptr<Worker>> workers_;
    int open_ = 0; // workers started and not yet ended
    QEventLoop loop_;
};

BatchWorkers::BatchWorkers(const CommandLine& line, int count)
    : pool_(std::make_unique<Pool>(line, count)) {}

BatchWorkers::~BatchWorkers() = default;

void BatchWorkers::Run(const QList<BatchRun>& runs, const Ended& ended) {
    pool_->Run(runs, ended);
}

} // namespace zr
