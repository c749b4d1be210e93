/*
 * Turns progress reports into text and writes them to standard error, flushed at once. On a
 * terminal each report returns to the start of the line and overwrites the one before, so the
 * length last shown is kept between calls.
 */
#include "ProgressLine.h"

#include <algorithm>
#include <cstdio>

namespace zr {

ProgressLine::ProgressLine(bool terminal) : terminal_(terminal) {}

// Ends the rewritten line, so that later output or the shell's prompt starts on a line of its own.
ProgressLine::~ProgressLine() {
    if (terminal_ && shownLength_ > 0)
        std::fputc('\n', stderr);
}

void ProgressLine::Report(const QString& message) {
    const QByteArray text = message.toLocal8Bit();
    if (terminal_) {
        // Blanks over the rest of a longer earlier message.
        const QByteArray padding(std::max<qsizetype>(0, shownLength_ - text.size()), ' ');
        // After "Paginating page 12" (18 bytes), "Printing page 1" (15) is followed by 3 blanks.
        std::fprintf(stderr, "\r%s%s", text.constData(), padding.constData());
        shownLength_ = text.size();
    } else {
        std::fprintf(stderr, "%s\n", text.constData());
    }
    std::fflush(stderr);
}

QString ProgressLine::Text(const RequestProgress& progress) {
    switch (progress.Which) {
    case RequestProgress::Paginating:
        return tr("Paginating page %1").arg(progress.Page);
    case RequestProgress::Printing:
        // Without a positive total the count is left out, rather than showing "of 0".
        return progress.Total > 0
                   ? tr("Printing page %1 of %2").arg(progress.Page).arg(progress.Total)
                   : tr("Printing page %1").arg(progress.Page);
    case RequestProgress::PaginationComplete:
        return tr("Pagination Complete");
    case RequestProgress::JobComplete:
        return tr("Print Job Complete");
    }
    return {};
}

ProgressHook ProgressLine::Hook() {
    return [this](const RequestProgress& progress) { Report(Text(progress)); };
}

} // namespace zr
