#pragma once

#include "../platform/graphics/CupsScheduler.h"
#include "../platform/graphics/PageSelection.h"
#include "BatchOptions.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QString>
#include <QStringList>

namespace zr {

enum class Command {
    MainWindow,
    Export,
    Print,
    Preview,
    Check,
    PageSetup,
    Printers,
    Help,
    Version
};

// What the zreport command line asks for, checked: every value has been read and is in range.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    Command Which = Command::MainWindow;
    QString TemplatePath;
    QString OutputPath;  // export: "-" for standard output
    QString Format;      // export: pdf, png, svg or json
    QString PrinterName; // print: empty for the default printer
    QString ConnectionString = QStringLiteral("Provider=SQLite;Data Source=:memory:");
    bool ConnectionGiven = false; // by --connect, --connect-file or ZREPORT_CONNECT
    QString ParamText;
    int Copies = 1;
    QString LocaleName; // empty: the user's locale
    int Dpi = 600;      // of the layout
    int PngDpi = 150;   // of PNG pictures
    bool SvgOutlines = false;
    bool PrettyJson = false;
    QPageSize Paper = QPageSize(QPageSize::A4);
    PageSelection Pages;
    bool Progress = false; // --progress given (the default depends on standard error)
    // print, printers: the wait for each answer of the CUPS scheduler, in seconds
    int Timeout = CupsScheduler::defaultTimeout;
    int WaitSeconds = 0;   // print --wait: how long the job is followed; 0 when it is not
    bool Verbose = false;  // --verbose given (the default depends on standard error)
    QStringList Warnings;  // about what was given, for standard error; the run goes on
    BatchOptions Batch;    // --each and what goes with it
    QStringList Arguments; // as given, the program name first

    // The arguments with the program name first. Raises UsageError naming the bad argument.
    static CommandLine Parse(const QStringList& givenArguments);
    // The --help text; needs the application object.
    static QString HelpText();
    // The short usage shown after a usage error.
    static QString UsageLines();
};

} // namespace zr
