#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

typedef struct _http_s http_t;
typedef struct _ipp_s ipp_t;

namespace zr {

// One connection to the CUPS scheduler that CUPS_SERVER (or the client configuration) names,
// with a bounded wait: connecting and every answer wait at most Timeout() seconds. A
// scheduler that cannot be reached, or stops answering, raises an Exception that says so.
class CupsScheduler {
public:
    static constexpr int defaultTimeout = 30;
    // The wait of the connections made from now on, in seconds.
    static void SetTimeout(int seconds);
    static int Timeout();

    CupsScheduler();
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    http_t* Http() const { return http_; }
    QString Address() const { return address_; }
    // Raises the error of the request that just failed: the timeout when the scheduler did not
    // answer in time, else what, a colon and CUPS's own reason.
    [[noreturn]] void Fail(const QString& what) const;

    // The queues, with the index of the default one in *defaultIndex (-1 when there is none).
    QStringList Queues(int* defaultIndex);

    struct QueueState {
        bool stopped = false;
        bool accepting = true;
        QString message; // printer-state-message
    };
    QueueState StateOfQueue(const QString& queue);

    struct JobState {
        int state = 0;   // ipp_jstate_t
        QString reasons; // job-state-reasons, separated by ", "
        QString message; // job-state-message
    };
    JobState StateOfJob(int jobId);

private:
    static int OnTimeout(http_t* http, void* scheduler);
    std::unique_ptr<ipp_t, void (*)(ipp_t*)> Ask(int operation, const char* uriName,
                                                 const QString& resource,
                                                 std::initializer_list<const char*> wanted,
                                                 const QString& what);
    http_t* http_ = nullptr;
    QString address_;
    bool timedOut_ = false;
};

} // namespace zr
