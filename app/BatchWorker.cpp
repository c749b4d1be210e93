#include "BatchWorker.h"

#include "../platform/StopSignals.h"
#include "BatchRunner.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace zr {

int RunBatchWorker(const CommandLine& line) {
    // A batch stopped or killed takes its workers with it: their runs are the batch's.
    StopSignals::StopWithParent();
    QFile input;
    QFile output;
    if (!input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly))
        return 1;
    BatchRunner runner(line);
    for (;;) {
        const QByteArray request = input.readLine();
        if (request.isEmpty())
            return 0;
        BatchRun run = BatchRun::FromJson(QJsonDocument::fromJson(request).object());
        runner.Export(run);
        output.write(QJsonDocument(run.ToJson()).toJson(QJsonDocument::Compact) + '\n');
        if (!output.flush())
            return 1;
    }
}

} // namespace zr
