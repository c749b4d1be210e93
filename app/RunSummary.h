#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

namespace zr {

struct CommandLine;

// The line a report command ends with on standard error when it is a terminal or --verbose
// is given: where the pages went, how many, and how long it took.
class RunSummary {
    Q_DECLARE_TR_FUNCTIONS(RunSummary)

public:
    explicit RunSummary(const CommandLine& line);

    // After a successful run: shows the line when it is asked for.
    void Show() const;
    // "out/orders.pdf: 3 pages, 0.05 s" ("3 sidor, 0,05 s" in Swedish)
    static QString Text(const QString& destination, int pages, double seconds);

private:
    const CommandLine& line_;
    QElapsedTimer timer_;
};

} // namespace zr
