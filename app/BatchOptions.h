#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

class QCommandLineParser;

namespace zr {

enum class Command;

// The options of a batch: one run of the template for each row of a statement (--each) or of
// a CSV file (--each-file), its columns as :PARA1 to :PARA9.
struct BatchOptions {
    QString EachStatement;
    QString EachFile;
    bool EachHeader = false; // the file's first line names the columns
    int Jobs = 0;            // worker processes; 0: one per core
    QString ManifestPath;
    bool SkipExisting = false;
    int ShardIndex = 0; // --shard K/N: the rows whose position modulo N is K
    int ShardCount = 1;
    bool OneJob = false; // print: every run in one print job
    bool Worker = false; // a worker process of a batch, taking its runs on standard input

    bool Given() const { return !EachStatement.isEmpty() || !EachFile.isEmpty(); }

    // The options in the order --help lists them.
    static QList<QCommandLineOption> Described();
    // The names of the options a command takes.
    static QStringList NamesFor(Command command);
    // Reads the options; raises UsageError for a bad value or one that needs --each.
    static BatchOptions Read(const QCommandLineParser& parser);
};

} // namespace zr
