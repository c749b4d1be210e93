/*
 * Turns the program's arguments into a CommandLine, or throws UsageError for the first mistake
 * met. Parse takes the value off --wait, lets QCommandLineParser split the rest, settles the
 * command, refuses options the command does not take, counts the positional arguments and only
 * then reads the values. The options are constants at file level, shared by the parser's set-up,
 * the table of options per command and the reading, so a new one has to go into DescribeOptions
 * and OptionsOf as well as Parse. The options of batches come from BatchOptions.
 */
#include "CommandLine.h"

#include "../platform/Exception.h"
#include "BatchOptions.h"
#include "UsageError.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace zr {

namespace {

constexpr int MaxCopies = 999;
constexpr int MinDpi = 72;
constexpr int MaxDpi = 1200; // an A4 page at 1200 dpi is already a 560 MB image
// One day, 86400 seconds, is the upper limit of both --timeout and --wait.
constexpr int MaxSeconds = 24 * 60 * 60;
// Used for a --wait without a value; the help text of WaitOption names the same 600 and has to
// change with it.
constexpr int DefaultWait = 600;

// These constants are built before main runs, when no translation is loaded yet. QT_TRANSLATE_NOOP
// therefore only marks the text for the translation tools, and DescribeOptions translates it when
// a parser is set up.
const QCommandLineOption HelpOption({QStringLiteral("h"), QStringLiteral("help")},
                                    QT_TRANSLATE_NOOP("CommandLine", "Shows this help."));
const QCommandLineOption VersionOption(QStringLiteral("version"),
                                       QT_TRANSLATE_NOOP("CommandLine", "Shows the version."));
const QCommandLineOption OutputOption({QStringLiteral("o"), QStringLiteral("output")},
                                      QT_TRANSLATE_NOOP("CommandLine",
                                                        "export: the file to write; its extension "
                                                        "(.pdf, .png, .svg, .json) chooses the "
                                                        "format. - writes PDF or JSON to standard "
                                                        "output, as --format says."),
                                      QStringLiteral("OUT"));
const QCommandLineOption PrinterOption(QStringLiteral("printer"),
                                       QT_TRANSLATE_NOOP("CommandLine",
                                                         "print, preview: the printer (default: "
                                                         "the default printer)."),
                                       QStringLiteral("NAME"));
const QCommandLineOption ConnectOption(
    QStringLiteral("connect"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "The database connection string (default: the environment variable "
                      "ZREPORT_CONNECT, else Provider=SQLite;Data Source=:memory:). Every user "
                      "can read it in the process list: give a password through --connect-file "
                      "or ZREPORT_CONNECT, which keep it private."),
    QStringLiteral("STR"));
const QCommandLineOption ConnectFileOption(
    QStringLiteral("connect-file"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "Reads the connection string from FILE (its first line), so that its "
                      "password stays out of the process list."),
    QStringLiteral("FILE"));
const QCommandLineOption ParamsOption(QStringLiteral("params"),
                                      QT_TRANSLATE_NOOP("CommandLine",
                                                        "The report parameters :PARA1 to :PARA9, "
                                                        "separated by \";\"."),
                                      QStringLiteral("TEXT"));
const QCommandLineOption CopiesOption(QStringLiteral("copies"),
                                      QT_TRANSLATE_NOOP("CommandLine",
                                                        "Number of copies (default 1)."),
                                      QStringLiteral("N"));
const QCommandLineOption LocaleOption(QStringLiteral("locale"),
                                      QT_TRANSLATE_NOOP("CommandLine",
                                                        "Numbers and dates as in this locale, e.g. "
                                                        "sv_SE (default: the user's locale). The "
                                                        "language of windows and messages stays "
                                                        "the desktop's."),
                                      QStringLiteral("NAME"));
const QCommandLineOption FormatOption(QStringLiteral("format"),
                                      QT_TRANSLATE_NOOP("CommandLine",
                                                        "export: pdf or json, the format of -o -."),
                                      QStringLiteral("TYPE"));
// Parse leaves the resolution alone when the option is not given, so the default named in this
// text has to match the one the Dpi field starts with.
const QCommandLineOption
    DpiOption(QStringLiteral("dpi"),
              QT_TRANSLATE_NOOP("CommandLine", "export: the resolution the pages are laid out "
                                               "in, in pixels per inch (default 600)."),
              QStringLiteral("N"));
const QCommandLineOption
    PngDpiOption(QStringLiteral("png-dpi"),
                 QT_TRANSLATE_NOOP("CommandLine", "export: the resolution of PNG pictures, in "
                                                  "pixels per inch (default 150)."),
                 QStringLiteral("N"));
const QCommandLineOption SvgOutlinesOption(QStringLiteral("svg-outlines"),
                                           QT_TRANSLATE_NOOP("CommandLine",
                                                             "export: SVG text as glyph outlines, "
                                                             "exact without the fonts but not "
                                                             "searchable."));
const QCommandLineOption
    PrettyOption(QStringLiteral("pretty"),
                 QT_TRANSLATE_NOOP("CommandLine", "export: JSON indented for reading (default "
                                                  "compact)."));
const QCommandLineOption PagesOption(QStringLiteral("pages"),
                                     QT_TRANSLATE_NOOP("CommandLine",
                                                       "Prints only these pages, e.g. 3-5,9 "
                                                       "or 2- (default all)."),
                                     QStringLiteral("LIST"));
const QCommandLineOption VerboseOption(QStringLiteral("verbose"),
                                       QT_TRANSLATE_NOOP("CommandLine",
                                                         "Ends with a summary line on standard "
                                                         "error (default when it is a terminal)."));
const QCommandLineOption PaperOption(QStringLiteral("paper"),
                                     QT_TRANSLATE_NOOP("CommandLine",
                                                       "export, check: paper size, e.g. A4, "
                                                       "A3, A5, Letter, Legal (default A4); "
                                                       "preview: the paper when there is no "
                                                       "printer."),
                                     QStringLiteral("NAME"));
const QCommandLineOption TimeoutOption(
    QStringLiteral("timeout"),
    QT_TRANSLATE_NOOP(
        "CommandLine",
        "print, preview, printers: how long to wait for the CUPS scheduler to connect and to "
        "answer each request, in seconds (default 30)."),
    QStringLiteral("SECONDS"));
// Declared without a value name, which makes it a plain flag to the parser; TakeWaitValue fetches
// the seconds before the parser sees them.
const QCommandLineOption WaitOption(
    QStringLiteral("wait"),
    QT_TRANSLATE_NOOP("CommandLine",
                      "print: --wait[=SECONDS] follows the job until CUPS has printed it (exit 0); "
                      "exit 1 when it is aborted, cancelled or its backend fails, or when SECONDS "
                      "(default 600) pass first."));
const QCommandLineOption ProgressOption(QStringLiteral("progress"),
                                        QT_TRANSLATE_NOOP("CommandLine",
                                                          "Shows the progress on standard error "
                                                          "(default when it is a terminal)."));

// The options with their descriptions in the program's language.
void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(CommandLine::tr(
        "Prints database reports described by templates.\n\n"
        "Commands:\n"
        "  (none)            opens the main window\n"
        "  export TEMPLATE   writes the report to the file given by -o\n"
        "  print TEMPLATE    prints the report at once, without a preview\n"
        "  preview TEMPLATE  opens the preview window\n"
        "  check TEMPLATE    reports the template's mistakes, one line each with its\n"
        "                    file and line; with --connect its queries are prepared\n"
        "                    on the database, never run\n"
        "  page-setup        opens the page setup dialog; its \"Set as default\"\n"
        "                    keeps the margins, header, footer, page number and\n"
        "                    orientation as the defaults of preview printers set up\n"
        "                    from a window definition (report runs do not use them)\n"
        "  printers          lists the installed printers, the default marked *"));
    // An option left out of this list is unknown to the parser, which then refuses it on the
    // command line.
    for (const auto& option :
         {HelpOption,    VersionOption,     OutputOption,      FormatOption,   PrinterOption,
          ConnectOption, ConnectFileOption, ParamsOption,      CopiesOption,   LocaleOption,
          DpiOption,     PngDpiOption,      SvgOutlinesOption, PrettyOption,   PaperOption,
          PagesOption,   TimeoutOption,     WaitOption,        ProgressOption, VerboseOption}) {
        // The constants cannot be changed and hold the untranslated text, so the translation goes
        // into a copy.
        QCommandLineOption described = option;
        described.setDescription(CommandLine::tr(option.description().toUtf8().constData()));
        parser.addOption(described);
    }
    parser.addOptions(BatchOptions::Described());
    // The parser uses these two entries for the help text only; Parse itself checks how many
    // positional arguments there are.
    parser.addPositionalArgument(CommandLine::tr("command"),
                                 CommandLine::tr("export, print, preview, check, page-setup or "
                                                 "printers."),
                                 CommandLine::tr("[command]"));
    parser.addPositionalArgument(QStringLiteral("TEMPLATE"), CommandLine::tr("The template file."),
                                 QStringLiteral("[TEMPLATE]"));
}

// Both limits are included. Text that is empty, has a fraction or does not fit an int fails in
// toInt and gets the same message as a number out of range: --dpi 50 is refused as not a whole
// number from 72 to 1200. The message names the option by its last name, which is the long one
// where there are two.
int ReadNumber(const QString& text, const QCommandLineOption& option, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        throw UsageError(CommandLine::tr("--%1 '%2' is not a whole number from %3 to %4")
                             .arg(option.names().constLast(), text)
                             .arg(low)
                             .arg(high));
    return value;
}

QPageSize ReadPaper(const QString& name) {
    // Goes through the page sizes Qt knows and compares their keys without regard to case, so a4
    // finds A4.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        // Custom is an id without dimensions, and a QPageSize made from it alone is not valid, so
        // its key must not match.
        if (sizeId == QPageSize::Custom)
            continue;
        if (QPageSize::key(sizeId).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(sizeId);
    }
    throw UsageError(CommandLine::tr("--paper '%1' is not a known paper size").arg(name));
}

QString ReadLocale(const QString& name) {
    const QLocale locale(name);
    // QLocale falls back to the C locale for a name it does not know. C as the result of any other
    // name therefore means an unknown locale, while C asked for by name passes.
    if (locale.language() == QLocale::C && name != u"C")
        throw UsageError(CommandLine::tr("--locale '%1' is not a known locale").arg(name));
    return name;
}

QString ReadOutputPath(const QString& path) {
    static const QStringList formats = {QStringLiteral("pdf"), QStringLiteral("png"),
                                        QStringLiteral("svg"), QStringLiteral("json")};
    // Only the name is looked at here, nothing is opened. The suffix is what follows the last dot,
    // in lower case, so Report.PDF passes and a name without a dot is refused.
    if (path != u"-" && !formats.contains(QFileInfo(path).suffix().toLower()))
        throw UsageError(
            CommandLine::tr("-o '%1' must end in .pdf, .png, .svg or .json").arg(path));
    return path;
}

// -o - takes its format from --format; a file, from its extension.
QString ReadFormat(const QCommandLineParser& parser, const QString& outputPath) {
    const bool toStandardOutput = outputPath == u"-";
    if (!parser.isSet(FormatOption)) {
        if (toStandardOutput)
            throw UsageError(CommandLine::tr("-o - needs --format pdf or --format json"));
        // Needs no check of its own, as ReadOutputPath has already refused any other suffix and
        // Parse calls it first.
        return QFileInfo(outputPath).suffix().toLower();
    }
    // Refused even when format and extension agree, so that a file's format has one source only.
    if (!toStandardOutput)
        throw UsageError(CommandLine::tr("--format is for -o -; the extension of '%1' chooses "
                                         "its format")
                             .arg(outputPath));
    // Lower case makes --format PDF work too, while the message below quotes the value as it was
    // typed.
    const QString format = parser.value(FormatOption).toLower();
    if (format != u"pdf" && format != u"json")
        throw UsageError(CommandLine::tr("--format '%1': standard output takes pdf or json")
                             .arg(parser.value(FormatOption)));
    return format;
}

PageSelection ReadPages(const QString& text) {
    try {
        return PageSelection::Parse(text);
    } catch (const Exception& error) {
        // Thrown again as UsageError, so that a bad page list is reported like the other mistakes
        // on the command line and names its option.
        throw UsageError(CommandLine::tr("--pages '%1': %2").arg(text, error.Message()));
    }
}

// The first line of a connection file; a file that is not a regular file is never opened, so
// that a device or a pipe cannot block the start.
QString ReadConnectFile(const QString& path) {
    constexpr qint64 maxBytes = 64 * 1024;
    const QFileInfo info(path);
    QFile file(path);
    QString reason;
    // The tests run in this order so that open comes last. A path that does not exist passes the
    // first two, having no type and size 0, and gets its reason from the failed open. A symbolic
    // link to a regular file counts as a file.
    if (info.exists() && !info.isFile())
        reason = CommandLine::tr("Not a regular file");
    else if (info.size() > maxBytes)
        reason = CommandLine::tr("Larger than %1 KB").arg(maxBytes / 1024);
    else if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    if (!reason.isEmpty())
        throw UsageError(CommandLine::tr("--connect-file '%1': %2").arg(path, reason));
    const QString text = QString::fromUtf8(file.readAll());
    // Stops at a carriage return as well as a line feed, so a file with CRLF line ends leaves no
    // stray character on the string. Without a line end the whole text is taken, and an empty file
    // gives an empty string.
    const auto lineEnd =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return text.first(lineEnd - text.begin());
}

// A connection file that other users may read gives its password away; the run goes on.
std::optional<QString> ConnectFileWarning(const QString& path) {
    // Either read bit is enough: mode 640 warns because of the group, mode 600 does not.
    if (!(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)))
        return std::nullopt;
    return CommandLine::tr("warning: --connect-file '%1' can be read by other users; make it "
                           "private with: chmod 600 '%1'")
        .arg(path);
}

// --connect, else --connect-file, else ZREPORT_CONNECT when it is set and not empty.
std::optional<QString> ReadConnectionString(const QCommandLineParser& parser) {
    // Refused rather than ranked, as a silent choice could run the report on another database than
    // the one meant.
    if (parser.isSet(ConnectOption) && parser.isSet(ConnectFileOption))
        throw UsageError(CommandLine::tr("give either --connect or --connect-file, not both"));
    // An option that is set counts as given even when its value is empty, and the environment is
    // then not asked.
    if (parser.isSet(ConnectOption))
        return parser.value(ConnectOption);
    if (parser.isSet(ConnectFileOption))
        return ReadConnectFile(parser.value(ConnectFileOption));
    // Gives an empty string for a variable that is not set, so unset and empty are treated alike.
    const QString fromEnvironment = qEnvironmentVariable("ZREPORT_CONNECT");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return std::nullopt;
}

// QCommandLineParser knows no option with an optional value, so the value of "--wait=SECONDS"
// is taken off before parsing and "--wait" left as a flag.
std::optional<QString> TakeWaitValue(QStringList& arguments) {
    // The equals sign belongs to the prefix, so a bare --wait is not touched. In --wait 30 the 30
    // stays a separate argument, which Parse refuses as one positional argument too many.
    const QString prefix = QStringLiteral("--wait=");
    std::optional<QString> value;
    for (QString& argument : arguments) {
        // What follows a bare -- is positional for the parser, so a template named like the option
        // keeps its name.
        if (argument == QStringLiteral("--"))
            break;
        if (argument.startsWith(prefix)) {
            // The last of several values wins: --wait=5 --wait=9 gives 9. For --wait= the value is
            // set but empty, which ReadNumber refuses later instead of the default being used.
            value = argument.mid(prefix.size());
            argument = QStringLiteral("--wait");
        }
    }
    return value;
}

Command ReadCommand(const QString& name) {
    static const QList<std::pair<QString, Command>> commands = {
        {QStringLiteral("export"), Command::Export},
        {QStringLiteral("print"), Command::Print},
        {QStringLiteral("preview"), Command::Preview},
        {QStringLiteral("check"), Command::Check},
        {QStringLiteral("page-setup"), Command::PageSetup},
        {QStringLiteral("printers"), Command::Printers}};
    // The match is exact, so Export with a capital letter is an unknown command.
    for (const auto& [text, command] : commands)
        if (text == name)
            return command;
    throw UsageError(CommandLine::tr("unknown command '%1'").arg(name));
}

// The options each command takes; the others are refused rather than silently ignored.
QList<const QCommandLineOption*> OptionsOf(Command command) {
    // The options shared by export, print and preview. The lists hold pointers to the constants at
    // file level, which outlive every call.
    const QList<const QCommandLineOption*> report = {
        &ConnectOption, &ConnectFileOption, &ParamsOption, &CopiesOption,
        &LocaleOption,  &ProgressOption,    &PagesOption,  &VerboseOption};
    switch (command) {
    case Command::Export:
        return report + QList<const QCommandLineOption*>{
                            &OutputOption,      &FormatOption, &DpiOption,  &PngDpiOption,
                            &SvgOutlinesOption, &PrettyOption, &PaperOption};
    case Command::Print:
        return report +
               QList<const QCommandLineOption*>{&PrinterOption, &TimeoutOption, &WaitOption};
    case Command::Printers:
        return {&TimeoutOption};
    case Command::Preview:
        return report +
               QList<const QCommandLineOption*>{&PrinterOption, &TimeoutOption, &PaperOption};
    // Does not build on the shared list: a check prints no report, so copies, pages, locale and
    // progress are refused.
    case Command::Check:
        return {&ConnectOption, &ConnectFileOption, &ParamsOption, &PaperOption};
    // The main window and the page setup take no options of this file. Help and version do not
    // come this far, as Parse returns before asking.
    default:
        return {};
    }
}

void RefuseForeignOptions(const QCommandLineParser& parser, Command command,
                          const QString& commandName) {
    const auto allowed = OptionsOf(command);
    // optionNames gives each option as it was typed, o for -o and output for --output, so the name
    // is looked for among all names of an allowed option. As an example, --dpi with print ends as:
    // option 'dpi' does not apply to print.
    for (const QString& name : parser.optionNames()) {
        const bool known = BatchOptions::NamesFor(command).contains(name) ||
                           std::any_of(allowed.begin(), allowed.end(), [&](auto* option) {
                               return option->names().contains(name);
                           });
        if (!known)
            throw UsageError(
                commandName.isEmpty()
                    ? CommandLine::tr("option '%1' needs a command").arg(name)
                    : CommandLine::tr("option '%1' does not apply to %2").arg(name, commandName));
    }
}

} // namespace

CommandLine CommandLine::Parse(const QStringList& givenArguments) {
    // A copy, because TakeWaitValue rewrites its list while the arguments as given are still
    // needed at the end.
    QStringList arguments = givenArguments;
    // Has to come before parsing, as the parser reports an error for a value on an option declared
    // without one.
    const std::optional<QString> waitValue = TakeWaitValue(arguments);
    QCommandLineParser parser;
    DescribeOptions(parser);
    // Unlike process, parse neither prints nor exits, so errors, help and version are left to the
    // caller.
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());

    CommandLine line;
    // Help and version return before the command is examined, so export --help works without a
    // template or an output. Help wins when both are given.
    if (parser.isSet(HelpOption)) {
        line.Which = Command::Help;
        return line;
    }
    if (parser.isSet(VersionOption)) {
        line.Which = Command::Version;
        return line;
    }

    const QStringList positional = parser.positionalArguments();
    const QString commandName = positional.value(0);
    // The parser leaves out the program's name, so the first positional argument is the command;
    // without one, value gives an empty string and the main window opens.
    line.Which = commandName.isEmpty() ? Command::MainWindow : ReadCommand(commandName);
    // Done before the template and the output are asked for, so an option of the wrong command is
    // named first.
    RefuseForeignOptions(parser, line.Which, commandName);

    const bool takesTemplate = line.Which == Command::Export || line.Which == Command::Print ||
                               line.Which == Command::Preview || line.Which == Command::Check;
    // Positional arguments including the command itself: none for the main window, two with a
    // template, else one. For printers extra the count is 2 against 1, and the argument at index
    // 1, the first one too many, is named.
    const qsizetype expected = line.Which == Command::MainWindow ? 0 : takesTemplate ? 2 : 1;
    if (takesTemplate && positional.size() < 2)
        throw UsageError(CommandLine::tr("%1 needs a TEMPLATE").arg(commandName));
    if (positional.size() > expected)
        throw UsageError(CommandLine::tr("unexpected argument '%1'").arg(positional.at(expected)));
    line.TemplatePath = positional.value(1);

    if (line.Which == Command::Export) {
        if (!parser.isSet(OutputOption))
            throw UsageError(CommandLine::tr("export needs -o OUT"));
        // The path is checked before ReadFormat takes the format from it.
        line.OutputPath = ReadOutputPath(parser.value(OutputOption));
        line.Format = ReadFormat(parser, line.OutputPath);
    }
    line.PrinterName = parser.value(PrinterOption);
    // Runs for every command, since ZREPORT_CONNECT applies without an option. ConnectionGiven is
    // thus set by the variable alone too, and check then opens that connection.
    if (const std::optional<QString> connection = ReadConnectionString(parser)) {
        line.ConnectionString = *connection;
        line.ConnectionGiven = true;
    }
    // Comes after the file was read, so one that cannot be read has already ended in an error and
    // the warning is only about a file in use.
    if (parser.isSet(ConnectFileOption))
        if (std::optional<QString> warning = ConnectFileWarning(parser.value(ConnectFileOption)))
            line.Warnings << *warning;
    line.ParamText = parser.value(ParamsOption);
    // From here on, an option that is not given leaves its field at the value the struct starts
    // with.
    if (parser.isSet(CopiesOption))
        line.Copies = ReadNumber(parser.value(CopiesOption), CopiesOption, 1, MaxCopies);
    if (parser.isSet(LocaleOption))
        line.LocaleName = ReadLocale(parser.value(LocaleOption));
    if (parser.isSet(DpiOption))
        line.Dpi = ReadNumber(parser.value(DpiOption), DpiOption, MinDpi, MaxDpi);
    if (parser.isSet(PaperOption))
        line.Paper = ReadPaper(parser.value(PaperOption));
    if (parser.isSet(TimeoutOption))
        line.Timeout = ReadNumber(parser.value(TimeoutOption), TimeoutOption, 1, MaxSeconds);
    if (parser.isSet(WaitOption))
        line.WaitSeconds =
            waitValue ? ReadNumber(*waitValue, WaitOption, 1, MaxSeconds) : DefaultWait;
    if (parser.isSet(PngDpiOption))
        line.PngDpi = ReadNumber(parser.value(PngDpiOption), PngDpiOption, MinDpi, MaxDpi);
    if (parser.isSet(PagesOption))
        line.Pages = ReadPages(parser.value(PagesOption));
    line.SvgOutlines = parser.isSet(SvgOutlinesOption);
    line.PrettyJson = parser.isSet(PrettyOption);
    line.Progress = parser.isSet(ProgressOption);
    line.Verbose = parser.isSet(VerboseOption);
    line.Batch = BatchOptions::Read(parser);
    // Kept as given, with the program's name and any --wait value, because BatchWorkers starts its
    // processes with everything after the name.
    line.Arguments = givenArguments;
    return line;
}

QString CommandLine::HelpText() {
    // A parser of its own, as the text depends only on the options described and not on the
    // arguments of this run.
    QCommandLineParser parser;
    DescribeOptions(parser);
    return parser.helpText();
}

QString CommandLine::UsageLines() {
    // Written by hand, unlike HelpText, so a new command needs a line here as well.
    return tr("Usage: zreport export TEMPLATE -o OUT [options]\n"
              "       zreport export TEMPLATE --each SQL -o PATTERN [-j N] [options]\n"
              "       zreport print TEMPLATE [--printer NAME] [options]\n"
              "       zreport preview TEMPLATE [--printer NAME] [options]\n"
              "       zreport check TEMPLATE [--connect STR] [--params TEXT] "
              "[--paper NAME]\n"
              "       zreport page-setup\n"
              "       zreport printers\n"
              "       zreport --help | --version\n");
}

} // namespace zr
