#include "ProgressLine.h"

#include <algorithm>
#include <cstdio>

namespace zr {

ProgressLine::ProgressLine(bool terminal) : terminal_(terminal) {}

ProgressLine::~ProgressLine() {
    if (terminal_ && shownLength_ > 0)
        std::fputc('\n', stderr);
}

void ProgressLine::Report(const QString& message) {
    const QByteArray text = message.toLocal8Bit();
    if (terminal_) {
        // Blanks over the rest of a longer earlier message.
        const QByteArray padding(std::max<qsizetype>(0, shownLength_ - text.size()), ' ');
        std::fprintf(stderr, "\r%s%s", text.constData(), padding.constData());
        shownLength_ = text.size();
    } else {
        std::fprintf(stderr, "%s\n", text.constData());
    }
    std::fflush(stderr);
}

ProgressHook ProgressLine::Hook() {
    return [this](const QString& message) { Report(message); };
}

} // namespace zr
