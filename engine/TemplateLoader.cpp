#include "TemplateLoader.h"

#include "ZRPrinterData.h"

#include "../ini/ZRIniStrings.h"
#include "../platform/Exception.h"
#include "../platform/SysUtils.h"

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <optional>
#include <vector>

namespace zr {

namespace {

constexpr int maxIncludeDepth = 16;
constexpr int maxIncludesPerSection = 1000;

// The value of the first "name=value" line whose name is key (any case, no trimming).
std::optional<QString> KeyValue(const TStringList& lines, const QString& key) {
    for (const QString& line : lines.Lines()) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && AnsiSameText(line.first(equals), key))
            return line.mid(equals + 1);
    }
    return std::nullopt;
}

int IntegerKey(const TStringList& general, const QString& key, int defaultValue) {
    const std::optional<QString> value = KeyValue(general, key);
    return value ? StrToIntDef(*value, defaultValue) : defaultValue;
}

// The file an include line came from, and the one that included that file.
struct IncludeOrigin {
    QString file; // canonical path
    std::shared_ptr<const IncludeOrigin> parent;
    int depth = 1;
};
using Origin = std::shared_ptr<const IncludeOrigin>;

int FindDataFileLine(const TStringList& lines) {
    for (int i = 0; i < lines.Count(); ++i) {
        const QString& line = lines[i];
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && AnsiSameText(line.first(equals), QStringLiteral("DATAFILE")))
            return i;
    }
    return -1;
}

void LoadRegularFile(const QString& path, TStringList& lines) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(path));
    lines.LoadFromFile(path);
}

// Loads an include file as named against the current folder, or else against the template's
// folder; returns the path it was read from.
QString LoadInclude(const QString& templatePath, const QString& name, TStringList& lines) {
    const QString asGiven = QDir::current().absoluteFilePath(name);
    try {
        LoadRegularFile(asGiven, lines);
        return asGiven;
    } catch (const Exception&) {
    }
    const QString besideTemplate = QDir::current().absoluteFilePath(
        QDir::cleanPath(QFileInfo(templatePath).path() + u'/' + name));
    LoadRegularFile(besideTemplate, lines);
    return besideTemplate;
}

void ReadSection(const TZRPrinterData& job, const TZRIniStrings& ini, const QString& name,
                 TStringList& section) {
    ini.ReadSectionLines(name, section);
    ExpandDataFiles(job, section);
}

} // namespace

void StripComments(TStringList& lines) {
    for (int i = lines.Count() - 1; i >= 0; --i) {
        QString line = lines[i];
        const qsizetype comment = line.indexOf(QStringLiteral("//"));
        if (comment >= 0) {
            line = line.mid(comment + 2);
            if (Trim(line).isEmpty()) {
                lines.Delete(i);
                continue;
            }
            lines.SetStrings(i, line);
        }
        if (line.startsWith(u';'))
            lines.Delete(i);
    }
}

void ExpandDataFiles(const TZRPrinterData& job, TStringList& lines) {
    std::vector<Origin> origins(lines.Count()); // empty for the section's own lines
    int includes = 0;
    for (int at = FindDataFileLine(lines); at >= 0; at = FindDataFileLine(lines)) {
        const QString& line = lines[at];
        const QString name = line.mid(line.indexOf(u'=') + 1);
        TStringList included;
        const QString path = LoadInclude(job.TemplatePath, name, included);
        const QString file = QFileInfo(path).canonicalFilePath();

        const Origin& parent = origins[at];
        for (const IncludeOrigin* o = parent.get(); o; o = o->parent.get())
            if (o->file == file)
                throw Exception(QStringLiteral("DATAFILE \"%1\" includes itself").arg(path));
        const int depth = parent ? parent->depth + 1 : 1;
        if (depth > maxIncludeDepth)
            throw Exception(QStringLiteral("DATAFILE \"%1\": includes nested more than %2 deep")
                                .arg(path)
                                .arg(maxIncludeDepth));
        if (++includes > maxIncludesPerSection)
            throw Exception(QStringLiteral("DATAFILE \"%1\": more than %2 includes in one section")
                                .arg(path)
                                .arg(maxIncludesPerSection));

        const Origin origin =
            std::make_shared<const IncludeOrigin>(IncludeOrigin{file, parent, depth});
        lines.Delete(at);
        origins.erase(origins.begin() + at);
        for (int i = 0; i < included.Count(); ++i)
            lines.Insert(at + i, included[i]);
        origins.insert(origins.begin() + at, size_t(included.Count()), origin);
    }
}

void TZRPrinterData::LoadTemplate(const QString& path) {
    TemplatePath = path;
    for (TStringList* section :
         {&LanguageSection, &RowDataSection, &MallSection, &NewPageSection, &HeaderDataSection,
          &TotalDataSection, &SystemdataSection, &Row1Section, &Row2Section, &Row3Section,
          &Row4Section, &RowTotal1Section, &RowTotal2Section, &RowTotal3Section, &RowTotal4Section})
        section->Clear();

    TZRIniStrings ini(path);
    StripComments(ini.IniLines());
    TStringList general;
    ini.ReadSectionLines(QStringLiteral("General"), general);
    Title = KeyValue(general, QStringLiteral("TITEL")).value_or(QString());
    RowHeight = IntegerKey(general, QStringLiteral("ROWHEIGHT"), 5);
    StartRow = IntegerKey(general, QStringLiteral("STARTROW"), 0);
    MaxRow = IntegerKey(general, QStringLiteral("MAXROW"), 0);
    Version = IntegerKey(general, QStringLiteral("VERSION"), 0);
    Landscape = IntegerKey(general, QStringLiteral("LANDSCAPE"), 0);
    DisplayNulls = KeyValue(general, QStringLiteral("DISPLAYNULLS")) == QStringLiteral("1");

    ReadSection(*this, ini, QStringLiteral("mall"), MallSection);
    ReadSection(*this, ini, QStringLiteral("newpage"), NewPageSection);
    if (Version != 0) {
        ReadSection(*this, ini, QStringLiteral("row1"), Row1Section);
        ReadSection(*this, ini, QStringLiteral("rowtotal1"), RowTotal1Section);
        ReadSection(*this, ini, QStringLiteral("row2"), Row2Section);
        ReadSection(*this, ini, QStringLiteral("rowtotal2"), RowTotal2Section);
        ReadSection(*this, ini, QStringLiteral("row3"), Row3Section);
        ReadSection(*this, ini, QStringLiteral("rowtotal3"), RowTotal3Section);
    } else {
        ReadSection(*this, ini, QStringLiteral("Language"), LanguageSection);
        ReadSection(*this, ini, QStringLiteral("Systemdata"), SystemdataSection);
        ReadSection(*this, ini, QStringLiteral("HeaderData"), HeaderDataSection);
        ReadSection(*this, ini, QStringLiteral("RowData"), RowDataSection);
        ReadSection(*this, ini, QStringLiteral("totaldata"), TotalDataSection);
    }
}

} // namespace zr
