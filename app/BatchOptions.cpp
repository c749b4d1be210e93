/*
 * Defines the batch options for the command-line parser and turns what was parsed into a checked
 * BatchOptions. Described supplies the options to register, NamesFor says which of them a command
 * takes, and Read runs on a parser that has already parsed its arguments. Read settles first
 * whether there is a source of rows, because the other options have a meaning only then. A bad
 * value or combination ends in a UsageError, so a returned value has passed these checks.
 */
#include "BatchOptions.h"

#include "CommandLine.h"
#include "UsageError.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace zr {

namespace {

// The accepted range of --jobs starts at 1, which leaves 0 free to mean that no number was given.
constexpr int MaxJobs = 256;
// The largest N of --shard K/N; K can then be at most 999999.
constexpr int MaxShards = 1000000;

// Described, NamesFor and Read share these names, so an option is spelled the same where it is
// registered, allowed and read. They are built during static initialisation, so those methods must
// not be called from the static initialiser of another source file.
const QString EachName = QStringLiteral("each");
const QString EachFileName = QStringLiteral("each-file");
const QString EachHeaderName = QStringLiteral("each-header");
const QString JobsName = QStringLiteral("jobs");
const QString ManifestName = QStringLiteral("manifest");
const QString SkipExistingName = QStringLiteral("skip-existing");
const QString ShardName = QStringLiteral("shard");
const QString OneJobName = QStringLiteral("one-job");
const QString WorkerName = QStringLiteral("batch-worker");

// Both bounds are included. Text that is empty, has trailing letters or overflows an int leaves ok
// false, so it is refused with the same message as a number out of range: for 1 to 256, "0", "257"
// and "4x" all fail.
int ReadWholeNumber(const QString& text, int low, int high, const QString& option) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        throw UsageError(QCoreApplication::translate(
                             "zr::BatchOptions", "--%1 '%2' is not a whole number from %3 to %4")
                             .arg(option, text)
                             .arg(low)
                             .arg(high));
    return value;
}

void ReadShard(const QString& text, BatchOptions& options) {
    const QStringList parts = text.split(u'/');
    bool indexOk = false;
    bool countOk = false;
    // value() yields an empty string for a part that is not there, and toInt refuses that, so "3"
    // is read without an index out of range. "1/3" gives index 1 and count 3; "3/3" fails because
    // the index must stay below the count, and "1/3/5" fails on the number of parts.
    const int index = parts.value(0).toInt(&indexOk);
    const int count = parts.value(1).toInt(&countOk);
    if (parts.size() != 2 || !indexOk || !countOk || count < 1 || count > MaxShards || index < 0 ||
        index >= count)
        throw UsageError(
            QCoreApplication::translate(
                "zr::BatchOptions", "--shard '%1' is not K/N with 0 <= K < N (e.g. 0/3, 1/3, 2/3)")
                .arg(text));
    // Stored only after all checks, so a refused text leaves the defaults untouched.
    options.ShardIndex = index;
    options.ShardCount = count;
}

} // namespace

QList<QCommandLineOption> BatchOptions::Described() {
    QCommandLineOption worker(WorkerName, QCoreApplication::translate(
                                              "zr::BatchOptions", "A worker process of a batch."));
    // The parser still accepts the option, so a worker process can be started with it, but the
    // help text does not list it.
    worker.setFlags(QCommandLineOption::HiddenFromHelp);
    return {
        QCommandLineOption(
            EachName,
            QCoreApplication::translate(
                "zr::BatchOptions",
                "export, print: one run of the template for each row the statement returns, "
                "its columns as :PARA1 to :PARA9; -o is then a pattern: {1} to {9} are the "
                "row's values, {n} the run's number; a pattern without them puts every run "
                "into one document. check: checks the statement's columns against the "
                "template."),
            QStringLiteral("SQL")),
        QCommandLineOption(EachFileName,
                           QCoreApplication::translate(
                               "zr::BatchOptions",
                               "As --each, with the rows of a CSV file (comma-separated, UTF-8)."),
                           QStringLiteral("FILE")),
        QCommandLineOption(EachHeaderName,
                           QCoreApplication::translate(
                               "zr::BatchOptions", "The first line of the --each-file names the "
                                                   "columns and is skipped.")),
        QCommandLineOption(QStringList{QStringLiteral("j"), JobsName},
                           QCoreApplication::translate(
                               "zr::BatchOptions",
                               "export --each: the number of worker processes (default: one "
                               "per core)."),
                           QStringLiteral("N")),
        QCommandLineOption(ManifestName,
                           QCoreApplication::translate(
                               "zr::BatchOptions",
                               "--each: writes one JSON object a line for each run as it ends "
                               "(number, values, output, pages, status, error, seconds)."),
                           QStringLiteral("FILE")),
        QCommandLineOption(SkipExistingName,
                           QCoreApplication::translate("zr::BatchOptions",
                                                       "export --each: skips the runs whose output "
                                                       "exists, so that a stopped batch resumes.")),
        QCommandLineOption(
            ShardName,
            QCoreApplication::translate("zr::BatchOptions",
                                        "--each: runs only the rows whose position (from 0, in the "
                                        "statement's order) modulo N is K."),
            QStringLiteral("K/N")),
        QCommandLineOption(
            OneJobName, QCoreApplication::translate("zr::BatchOptions",
                                                    "print --each: every run in one print job.")),
        worker,
    };
}

// Lists both spellings of the jobs option, "j" and "jobs". A new batch option has to be added here
// as well as in Described. Commands outside the three cases take no batch options.
QStringList BatchOptions::NamesFor(Command command) {
    switch (command) {
    case Command::Export:
        return {EachName,     EachFileName,     EachHeaderName, QStringLiteral("j"), JobsName,
                ManifestName, SkipExistingName, ShardName,      WorkerName};
    case Command::Print:
        return {EachName, EachFileName, EachHeaderName, ManifestName, ShardName, OneJobName};
    case Command::Check:
        return {EachName, EachFileName, EachHeaderName};
    default:
        return {};
    }
}

// The parser must also know "params" and "o", which Described does not define but which are looked
// up below.
BatchOptions BatchOptions::Read(const QCommandLineParser& parser) {
    BatchOptions options;
    options.EachStatement = parser.value(EachName);
    options.EachFile = parser.value(EachFileName);
    // Without this check an empty statement would make Given() false, and the command would go on
    // as if no batch had been asked for. A statement of blanks alone would count as given.
    if (parser.isSet(EachName) && options.EachStatement.trimmed().isEmpty())
        throw UsageError(
            QCoreApplication::translate("zr::BatchOptions", "--each needs a statement"));
    if (parser.isSet(EachName) && parser.isSet(EachFileName))
        throw UsageError(QCoreApplication::translate(
            "zr::BatchOptions", "give either --each or --each-file, not both"));
    options.EachHeader = parser.isSet(EachHeaderName);
    // A statement's columns need no header line to skip, so the option is refused unless a file
    // supplies the rows.
    if (options.EachHeader && !parser.isSet(EachFileName))
        throw UsageError(
            QCoreApplication::translate("zr::BatchOptions", "--each-header is for --each-file"));
    // With no source of rows, an option that shapes a batch is an error instead of being silently
    // ignored. Each option is looked up by its long name, which also finds the short one: "-j 4"
    // alone is reported as --jobs. If none is set, the defaults are returned: no rows, shard 0 of
    // 1.
    if (!options.Given()) {
        for (const QString& name :
             {JobsName, ManifestName, SkipExistingName, ShardName, OneJobName, WorkerName})
            if (parser.isSet(name))
                throw UsageError(QCoreApplication::translate("zr::BatchOptions",
                                                             "--%1 needs --each or --each-file")
                                     .arg(name));
        return options;
    }
    if (parser.isSet(QStringLiteral("params")))
        throw UsageError(QCoreApplication::translate(
            "zr::BatchOptions", "--params does not go with --each or --each-file: the rows give "
                                "the parameters"));
    if (parser.value(QStringLiteral("o")) == u"-")
        throw UsageError(QCoreApplication::translate(
            "zr::BatchOptions", "-o - does not go with --each or --each-file: the runs are "
                                "written to files"));
    // Read only when set, so that Jobs otherwise keeps its 0 for one worker per core. An explicit
    // "--jobs 0" is refused.
    if (parser.isSet(JobsName))
        options.Jobs = ReadWholeNumber(parser.value(JobsName), 1, MaxJobs, JobsName);
    options.ManifestPath = parser.value(ManifestName);
    options.SkipExisting = parser.isSet(SkipExistingName);
    // Left out, the shard stays 0 of 1, which covers every row.
    if (parser.isSet(ShardName))
        ReadShard(parser.value(ShardName), options);
    // Taken as they come for any command; NamesFor is where --one-job belongs to print and
    // --batch-worker to export.
    options.OneJob = parser.isSet(OneJobName);
    options.Worker = parser.isSet(WorkerName);
    return options;
}

} // namespace zr
