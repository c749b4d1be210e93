/*
 * Loads a report template into its section lists and settings, with the file and line number each
 * line came from. LoadTemplate checks the size, strips comments in step with the line numbers,
 * reads section General and then fills the lists that Version selects. Each of those bodies passes
 * through SectionExpansion, where Expand and Include call each other to put included files in
 * place of their DATAFILE lines. One TemplateSize is carried through all sections, so its limits
 * hold for the template as a whole.
 */
#include "TemplateLoader.h"

#include "PageRules.h"
#include "PreparedLines.h"

#include "../ini/ZRIniStrings.h"
#include "../platform/Exception.h"
#include "../platform/SysUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <memory>
#include <optional>

namespace zr {

namespace {

constexpr int maxIncludeDepth = 16;
constexpr int maxIncludesPerSection = 1000;

// The value of a "name=value" line whose name is key (any case, no trimming).
std::optional<QString> ValueOf(const QString& line, const QString& key) {
    // Only the first "=" divides the line, so "TITEL=A=B" gives "A=B". "TITEL=" gives an empty
    // value, which is not the same as no value.
    const qsizetype equals = line.indexOf(u'=');
    if (equals >= 0 && AnsiSameText(line.first(equals), key))
        return line.mid(equals + 1);
    return std::nullopt;
}

// The value of the first line whose name is key.
std::optional<QString> KeyValue(const TStringList& lines, const QString& key) {
    const int index = KeyLineIndex(lines, key);
    return index < 0 ? std::nullopt : ValueOf(lines[index], key);
}

// Opens an include as named against the current folder, or else against the template's
// folder. A name that is not a regular file is never opened, so that a device or a pipe
// cannot block the reading; the error gives the name as written and the first reason.
std::unique_ptr<QFile> OpenInclude(const QString& templatePath, const QString& name) {
    // An absolute name stays as it is in the first candidate. For a template "rep/x.ini" and the
    // name "inc/a.txt", the candidates are "inc/a.txt" and "rep/inc/a.txt", both taken from the
    // current folder.
    const QString candidates[] = {QDir::current().absoluteFilePath(name),
                                  QDir::current().absoluteFilePath(QDir::cleanPath(
                                      QFileInfo(templatePath).path() + u'/' + name))};
    QString firstReason;
    for (const QString& path : candidates) {
        auto file = std::make_unique<QFile>(path);
        const QFileInfo info(path);
        QString reason;
        // A missing file passes this test on purpose: open() then fails and supplies the system's
        // reason.
        if (info.exists() && !info.isFile())
            reason = QCoreApplication::translate("TemplateLoader", "Not a regular file");
        else if (file->open(QIODevice::ReadOnly))
            return file;
        else
            reason = file->errorString();
        if (firstReason.isEmpty())
            firstReason = reason;
    }
    throw EFOpenError(QCoreApplication::translate("TemplateLoader", "Cannot open file \"%1\". %2")
                          .arg(name, firstReason));
}

// The limit a template has crossed.
QString CrossedLimit(const TemplateSize& size) {
    // Bytes are tested first, so a template past both limits is reported by its size. The answer
    // means something only once a limit is crossed, as the line limit is what remains otherwise.
    return size.bytes > TemplateSize::maxBytes
               ? QCoreApplication::translate("TemplateLoader", "%1 MB")
                     .arg(TemplateSize::maxBytes / (1024 * 1024))
               : QCoreApplication::translate("TemplateLoader", "%1 lines")
                     .arg(TemplateSize::maxLines);
}

// The include lines of one section, expanded depth first: an included file's own includes
// are expanded before the lines after it, as a search from the top after every include would.
class SectionExpansion {
public:
    SectionExpansion(const QString& templatePath, const QString& section, TTemplateSources& sources,
                     TemplateSize& size)
        : templatePath_(templatePath), section_(section), sources_(sources), size_(size) {}

    using Place = TTemplateSources::Place;

    // Appends to out and outPlaces in step, which keeps one place for each line. places must be as
    // long as lines, since it is read by the same index.
    void Expand(const QStringList& lines, const QList<Place>& places, QStringList& out,
                QList<Place>& outPlaces) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (const std::optional<QString> name = ValueOf(lines[i], QStringLiteral("DATAFILE"))) {
                try {
                    Include(*name, out, outPlaces);
                } catch (Exception& failure) {
                    // The innermost Expand catches a failure first, so the place is that of the
                    // include line nearest to it, perhaps inside an included file. The outer
                    // levels find the place set and pass the exception on unchanged.
                    if (failure.Where().isEmpty()) {
                        failure.SetWhere(sources_.Where(section_, places[i], lines[i]));
                        sources_.FailedInclude = places[i];
                    }
                    throw;
                }
            } else {
                out.append(lines[i]);
                outPlaces.append(places[i]);
            }
        }
    }

private:
    // A file as read once for all its includes in the section.
    struct IncludedFile {
        // Canonical, so that a file reached by two spellings or through a link is still recognised
        // as the same one in the chain.
        QString canonicalPath;
        qint64 bytes = 0;
        QStringList lines; // shared with every copy, so that a copy costs nothing
        QList<Place> places;
    };

    void Include(const QString& name, QStringList& out, QList<Place>& outPlaces) {
        // A copy, not a reference into read_: the nested Expand below may insert further files,
        // and a growing QHash moves its entries.
        const IncludedFile file = Read(name);
        // The chain holds just the files now being expanded, so including one file twice in a row
        // is allowed, while A including B including A is not.
        if (chain_.contains(file.canonicalPath))
            throw Exception(
                QCoreApplication::translate("TemplateLoader", "DATAFILE \"%1\" includes itself")
                    .arg(name));
        // The chain does not yet hold this file: with 15 files open the 16th is accepted, with 16
        // open the next is refused.
        if (chain_.size() >= maxIncludeDepth)
            throw Exception(
                QCoreApplication::translate("TemplateLoader",
                                            "DATAFILE \"%1\": includes nested more than %2 deep")
                    .arg(name)
                    .arg(maxIncludeDepth));
        // Depth alone does not bound the work: 16 files that each include the next one twice would
        // expand the last 32768 times. The 1000th include passes and the next one fails.
        if (++includes_ > maxIncludesPerSection)
            throw Exception(
                QCoreApplication::translate("TemplateLoader",
                                            "DATAFILE \"%1\": more than %2 includes in one section")
                    .arg(name)
                    .arg(maxIncludesPerSection));
        // Counts the lines as read, including DATAFILE lines that are themselves replaced, and
        // does so before expanding them.
        size_.lines += file.lines.size();
        if (size_.lines > TemplateSize::maxLines)
            throw TemplateTooLarge(name);
        // A failure in Expand skips the removal, which does no harm because it ends the whole
        // expansion and this object with it.
        chain_.append(file.canonicalPath);
        Expand(file.lines, file.places, out, outPlaces);
        chain_.removeLast();
    }

    // The file's size counts for every include of it, and before it is read.
    IncludedFile Read(const QString& name) {
        const auto known = read_.constFind(name);
        // No file is opened for a name already read in this section; the null pointer then marks
        // the cached case for the lines below.
        const std::unique_ptr<QFile> file =
            known == read_.cend() ? OpenInclude(templatePath_, name) : nullptr;
        // Cached files count again because their lines are added again: a 1 MB file included 64
        // times crosses the 64 MB limit, the template's own bytes being in the sum.
        size_.bytes += file ? file->size() : known->bytes;
        if (size_.bytes > TemplateSize::maxBytes)
            throw TemplateTooLarge(name);
        if (!file)
            return *known;
        TStringList lines;
        lines.LoadFromStream(*file);
        // Without this check a read that broke off would pass for a shorter file.
        if (file->error() != QFileDevice::NoError)
            throw EFOpenError(
                QCoreApplication::translate("TemplateLoader", "Cannot read file \"%1\". %2")
                    .arg(name, file->errorString()));
        const int fileIndex = sources_.AddFile(name);
        QList<Place> places(lines.Count());
        for (int i = 0; i < lines.Count(); ++i)
            places[i] = {fileIndex, i + 1};
        return *read_.insert(name, {QFileInfo(*file).canonicalFilePath(), file->size(),
                                    lines.Lines(), std::move(places)});
    }

    // Must be called after size_ was raised, since CrossedLimit works out from it which limit to
    // name.
    Exception TemplateTooLarge(const QString& name) const {
        return Exception(
            QCoreApplication::translate("TemplateLoader",
                                        "DATAFILE \"%1\": the template grows past %2 with its "
                                        "includes")
                .arg(name, CrossedLimit(size_)));
    }

    const QString& templatePath_;
    const QString& section_;
    TTemplateSources& sources_;
    // Belongs to the whole loading and keeps growing from section to section, whereas includes_
    // and read_ start afresh with each section's object.
    TemplateSize& size_;
    int includes_ = 0;
    QHash<QString, IncludedFile> read_; // by the name as written
    QStringList chain_; // the files being expanded, outermost first, as canonical paths
};

// The template's lines after the comments are gone, and the file line of each.
struct CleanedTemplate {
    const TZRIniStrings& Ini;
    // Numbers[i] is the file line of Ini's line i, so the two must be stripped together.
    const QList<int>& Numbers;
    int File; // the template's index among the sources' files
};

// Reads a section's body with the origin of each line.
TTemplateSources::Section ReadBody(const CleanedTemplate& text, const QString& name,
                                   TStringList& body) {
    TTemplateSources::Section section{name, {}};
    text.Ini.ReadSectionLines(name, body);
    int header = -1;
    int end = -1;
    if (text.Ini.FindSection(name, header, end))
        for (int i = header + 1; i < end; ++i)
            section.Places.append({text.File, text.Numbers[i]});
    return section;
}

// Expansion comes before SetSection because it replaces the places. lines must be a member of
// loaded, as the sources find a list again by its distance from them.
void ReadSection(TLoadedTemplate& loaded, const CleanedTemplate& text, TemplateSize& size,
                 const QString& name, TStringList& lines) {
    TTemplateSources::Section section = ReadBody(text, name, lines);
    ExpandDataFiles(loaded.TemplatePath, name, lines, section.Places, loaded.Sources, size);
    loaded.Sources.SetSection(lines, std::move(section));
}

} // namespace

void StripComments(TStringList& lines) {
    // Filler numbers, needed only because the other overload reads one for each line.
    QList<int> numbers(lines.Count());
    StripComments(lines, numbers);
}

// With a repeated key the first line wins, even when its value is empty.
int KeyLineIndex(const TStringList& general, const QString& key) {
    for (int i = 0; i < general.Count(); ++i)
        if (ValueOf(general[i], key))
            return i;
    return -1;
}

int IntegerKey(const TStringList& general, const QString& key, int defaultValue) {
    const std::optional<QString> value = KeyValue(general, key);
    return value ? StrToIntDef(*value, defaultValue) : defaultValue;
}

// Builds the kept lines anew, so that a long template is cleaned in one pass.
void StripComments(TStringList& lines, QList<int>& numbers) {
    QStringList kept;
    QList<int> keptNumbers;
    kept.reserve(lines.Count());
    keptNumbers.reserve(lines.Count());
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        QString line = lines.Lines()[i];
        // Cuts at the first "//" only: "a//b//c" becomes "b//c". The ";" test below sees the text
        // after the cut, so "//;x" goes as well. Blank lines without "//" stay.
        const qsizetype comment = line.indexOf(QStringLiteral("//"));
        if (comment >= 0) {
            line = line.mid(comment + 2);
            if (Trim(line).isEmpty())
                continue;
        }
        if (!line.startsWith(u';')) {
            kept.append(line);
            keptNumbers.append(numbers[i]);
        }
    }
    lines.Lines() = std::move(kept);
    numbers = std::move(keptNumbers);
}

void ExpandDataFiles(const QString& templatePath, const QString& section, TStringList& lines,
                     QList<TTemplateSources::Place>& places, TTemplateSources& sources,
                     TemplateSize& size) {
    QStringList expanded;
    QList<TTemplateSources::Place> expandedPlaces;
    expanded.reserve(lines.Count());
    expandedPlaces.reserve(lines.Count());
    // Works on separate lists, so a failure leaves lines and places as they were.
    SectionExpansion(templatePath, section, sources, size)
        .Expand(lines.Lines(), places, expanded, expandedPlaces);
    lines.Lines() = std::move(expanded);
    places = std::move(expandedPlaces);
}

TLoadedTemplate::TLoadedTemplate() : PreparedLines(std::make_shared<TPreparedLines>()) {}

void TLoadedTemplate::LoadTemplate(const QString& path) {
    TemplatePath = path;
    // A new object instead of a cleared one: copies of the earlier loading still share the old one
    // and keep using it.
    PreparedLines = std::make_shared<TPreparedLines>();
    // All lists are emptied because the reading below fills only some of them, and a reload with
    // another Version would otherwise keep old lines.
    for (TStringList* section :
         {&LanguageSection, &RowDataSection, &MallSection, &NewPageSection, &HeaderDataSection,
          &TotalDataSection, &SystemdataSection, &Row1Section, &Row2Section, &Row3Section,
          &Row4Section, &RowTotal1Section, &RowTotal2Section, &RowTotal3Section, &RowTotal4Section,
          &NoDataSection, &RowCont1Section, &RowCont2Section})
        section->Clear();
    Sources.Clear();

    const QFileInfo file(path);
    TemplateSize size{file.isFile() ? file.size() : 0, 0};
    const auto refuseWhenTooLarge = [&] {
        if (size.bytes > TemplateSize::maxBytes || size.lines > TemplateSize::maxLines)
            throw Exception(
                QCoreApplication::translate("TemplateLoader", "Template \"%1\" is larger than %2")
                    .arg(path, CrossedLimit(size)));
    };
    refuseWhenTooLarge(); // before it is read
    TZRIniStrings ini(path);
    size.lines = ini.IniLines().Count();
    refuseWhenTooLarge();
    // Numbered before the comments go, so that messages give the line as it stands in the file.
    QList<int> numbers(ini.IniLines().Count());
    for (int i = 0; i < numbers.size(); ++i)
        numbers[i] = i + 1;
    StripComments(ini.IniLines(), numbers);
    const CleanedTemplate text{ini, numbers, Sources.AddFile(file.fileName())};
    for (int i = 0; i < ini.IniLines().Count(); ++i)
        if (ini.IniLines()[i].startsWith(u'['))
            Sources.Headers.append({ini.IniLines()[i], {text.File, numbers[i]}});
    TStringList& general = Sources.GeneralLines;
    // General is stored without ExpandDataFiles, so a DATAFILE line there stays an ordinary line.
    Sources.SetSection(general, ReadBody(text, QStringLiteral("General"), general));
    Title = KeyValue(general, QStringLiteral("TITEL")).value_or(QString());
    RowHeight = IntegerKey(general, QStringLiteral("ROWHEIGHT"), 5);
    StartRow = IntegerKey(general, QStringLiteral("STARTROW"), 0);
    MaxRow = IntegerKey(general, QStringLiteral("MAXROW"), 0);
    // Must be read before the page rules and the sections, which both depend on whether it is
    // zero.
    Version = IntegerKey(general, QStringLiteral("VERSION"), 0);
    Landscape = IntegerKey(general, QStringLiteral("LANDSCAPE"), 0);
    // Only the exact value "1" turns these two on; a missing key or "1" followed by a blank leaves
    // them off.
    DisplayNulls = KeyValue(general, QStringLiteral("DISPLAYNULLS")) == QStringLiteral("1");
    GroupDigits = KeyValue(general, QStringLiteral("GROUPDIGITS")) == QStringLiteral("1");
    NegativeColor = Trim(KeyValue(general, QStringLiteral("NEGATIVECOLOR")).value_or(QString()));
    PageRules = ReadPageRules(general, Version != 0);

    ReadSection(*this, text, size, QStringLiteral("mall"), MallSection);
    ReadSection(*this, text, size, QStringLiteral("newpage"), NewPageSection);
    // Sections of the other kind are not read at all, so their includes are neither opened nor
    // counted.
    if (Version != 0) {
        ReadSection(*this, text, size, QStringLiteral("row1"), Row1Section);
        ReadSection(*this, text, size, QStringLiteral("rowtotal1"), RowTotal1Section);
        ReadSection(*this, text, size, QStringLiteral("row2"), Row2Section);
        ReadSection(*this, text, size, QStringLiteral("rowtotal2"), RowTotal2Section);
        ReadSection(*this, text, size, QStringLiteral("row3"), Row3Section);
        ReadSection(*this, text, size, QStringLiteral("rowtotal3"), RowTotal3Section);
        ReadSection(*this, text, size, QStringLiteral("rowcont1"), RowCont1Section);
        ReadSection(*this, text, size, QStringLiteral("rowcont2"), RowCont2Section);
    } else {
        ReadSection(*this, text, size, QStringLiteral("Language"), LanguageSection);
        ReadSection(*this, text, size, QStringLiteral("Systemdata"), SystemdataSection);
        ReadSection(*this, text, size, QStringLiteral("HeaderData"), HeaderDataSection);
        ReadSection(*this, text, size, QStringLiteral("RowData"), RowDataSection);
        ReadSection(*this, text, size, QStringLiteral("totaldata"), TotalDataSection);
    }
    ReadSection(*this, text, size, QStringLiteral("nodata"), NoDataSection);
}

} // namespace zr
