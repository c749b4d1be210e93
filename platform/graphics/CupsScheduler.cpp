/*
 * Talks to the CUPS scheduler over one connection per object: it lists the queues and reads the
 * state of a queue or a job. The constructor loads libcups, connects and installs the timeout
 * callback; the state queries go through Ask, which sends an IPP request and returns only a usable
 * answer. Failures end in Fail, which tells a timeout, noted by the callback in timedOut_, from an
 * error that libcups reports.
 */
#include "CupsScheduler.h"

#include "../Exception.h"
#include "CupsLibrary.h"

#include <QCoreApplication>
#include <atomic>
#include <cups/cups.h>
#include <memory>

namespace zr {

namespace {

// Shared by all connections and atomic, so it can be set from another thread. A connection takes
// its waits from it when it is opened.
std::atomic<int> timeoutSeconds = CupsScheduler::defaultTimeout;

// Joins the values of an attribute that may have several: "a" and "b" read as "a, b". A missing
// attribute gives an empty text.
QString Text(const ipp_t* response, const char* name, ipp_tag_t tag) {
    ipp_attribute_t* attribute = ippFindAttribute(const_cast<ipp_t*>(response), name, tag);
    QStringList values;
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i)
        values << QString::fromUtf8(ippGetString(attribute, i, nullptr));
    return values.join(QStringLiteral(", "));
}

// 0 means that the attribute is missing; the IPP printer and job states begin at 3, so the two
// cannot be confused.
int Enum(const ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(const_cast<ipp_t*>(response), name, IPP_TAG_ENUM);
    return attribute ? ippGetInteger(attribute, 0) : 0;
}

// The IPP success codes end at this one, and some of them carry remarks, so comparing with plain
// OK would reject good answers. It judges the last request, so ask before sending another.
bool Failed() {
    return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace

void CupsScheduler::SetTimeout(int seconds) {
    timeoutSeconds = seconds;
}

int CupsScheduler::Timeout() {
    return timeoutSeconds;
}

CupsScheduler::CupsScheduler() {
    LoadCups();
    const char* server = cupsServer();
    const int port = ippPort();
    // A server beginning with a slash is the path of a local socket, for which a port means
    // nothing.
    address_ = server[0] == '/' ? QString::fromUtf8(server)
                                : QStringLiteral("%1:%2").arg(QString::fromUtf8(server)).arg(port);
    http_ = httpConnect2(server, port, nullptr, AF_UNSPEC, cupsEncryption(), 1, Timeout() * 1000,
                         nullptr);
    // Raising here keeps the destructor from running, so httpClose gets only an open connection.
    if (!http_)
        throw Exception(
            QCoreApplication::translate(
                "CupsScheduler", "Cannot reach the CUPS scheduler at %1: it accepts no connection")
                .arg(address_));
    // The callback keeps this pointer, so the object must stay in place while the connection is
    // open.
    httpSetTimeout(http_, Timeout(), &CupsScheduler::OnTimeout, this);
}

CupsScheduler::~CupsScheduler() {
    httpClose(http_);
}

// Gives up the request, and makes the requests that libcups sends after it on the same
// connection give up at once, so that one call waits the timeout once.
int CupsScheduler::OnTimeout(http_t* http, void* scheduler) {
    static_cast<CupsScheduler*>(scheduler)->timedOut_ = true;
    httpSetTimeout(http, 0.01, &CupsScheduler::OnTimeout, scheduler);
    // 0 tells libcups to stop waiting; any other value would start another wait.
    return 0;
}

// Never returns, and callers rely on that to go on without a check of their own. The timeout comes
// first, as the error text of libcups would not name it.
void CupsScheduler::Fail(const QString& what) const {
    if (timedOut_)
        throw Exception(QCoreApplication::translate(
                            "CupsScheduler", "The CUPS scheduler at %1 did not answer within %2 s")
                            .arg(address_)
                            .arg(Timeout()));
    throw Exception(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(cupsLastErrorString())));
}

QStringList CupsScheduler::Queues(int* defaultIndex) {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http_, &dests);
    // A count of 0 can mean a failure or simply no printers; "not found" is the answer of a
    // scheduler without queues and gives an empty list.
    if (timedOut_ || (count == 0 && Failed() && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND))
        Fail(QCoreApplication::translate("CupsScheduler",
                                         "Cannot read the printers of the CUPS scheduler at %1")
                 .arg(address_));
    QStringList names;
    *defaultIndex = -1;
    for (int i = 0; i < count; ++i) {
        // An instance is a saved set of options for a queue, and would list the queue's name
        // again.
        if (dests[i].instance)
            continue;
        // Taken before the name is added, so it counts only listed queues: if the second of three
        // destinations is skipped, a default in third place gets index 1.
        if (dests[i].is_default)
            *defaultIndex = int(names.size());
        names << QString::fromUtf8(dests[i].name);
    }
    cupsFreeDests(count, dests);
    return names;
}

// The answer to a request for attributes of one printer or job, or the error of what failed.
std::unique_ptr<ipp_t, void (*)(ipp_t*)>
CupsScheduler::Ask(int operation, const char* uriName, const QString& resource,
                   std::initializer_list<const char*> wanted, const QString& what) {
    char uri[HTTP_MAX_URI];
    // The URI only names the object asked about; the request travels over http_. The coding
    // escapes characters such as a space in a queue name.
    httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                    resource.toUtf8().constData());
    ipp_t* request = ippNewRequest(static_cast<ipp_op_t>(operation));
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(wanted.size()), nullptr, wanted.begin());
    // cupsDoRequest frees the request even when it fails, so only the response needs an owner.
    std::unique_ptr<ipp_t, void (*)(ipp_t*)> response(cupsDoRequest(http_, request, "/"),
                                                      &ippDelete);
    if (!response || timedOut_ || Failed())
        Fail(what);
    return response;
}

CupsScheduler::QueueState CupsScheduler::StateOfQueue(const QString& queue) {
    const auto response =
        Ask(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", QStringLiteral("/printers/") + queue,
            {"printer-state", "printer-is-accepting-jobs", "printer-state-message"},
            QCoreApplication::translate("CupsScheduler", "Cannot read the state of printer \"%1\"")
                .arg(queue));
    QueueState state;
    state.stopped = Enum(response.get(), "printer-state") == IPP_PSTATE_STOPPED;
    ipp_attribute_t* accepting =
        ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // A printer that does not report the attribute counts as accepting.
    state.accepting = !accepting || ippGetBoolean(accepting, 0);
    state.message = Text(response.get(), "printer-state-message", IPP_TAG_TEXT);
    return state;
}

CupsScheduler::JobState CupsScheduler::StateOfJob(int jobId) {
    const auto response = Ask(
        IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", QStringLiteral("/jobs/%1").arg(jobId),
        {"job-state", "job-state-reasons", "job-state-message"},
        QCoreApplication::translate("CupsScheduler", "Cannot read the state of job %1").arg(jobId));
    JobState state;
    // The plain IPP number of the job state, or 0 when the answer has none.
    state.state = Enum(response.get(), "job-state");
    state.reasons = Text(response.get(), "job-state-reasons", IPP_TAG_KEYWORD);
    state.message = Text(response.get(), "job-state-message", IPP_TAG_TEXT);
    return state;
}

} // namespace zr
