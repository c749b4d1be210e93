#pragma once

#include <QString>

namespace zr {

// zreport print --wait: follows a job on its queue until CUPS has printed it. Returns 0 when
// the job is completed; 1, with the reason on standard error, when it is aborted or cancelled,
// when its queue stops while it waits (a failing backend stops the queue), or when seconds
// pass first. queueWasStopped: the queue was paused before the job was sent.
int WaitForPrintJob(const QString& queue, int jobId, int seconds, bool queueWasStopped);

} // namespace zr
